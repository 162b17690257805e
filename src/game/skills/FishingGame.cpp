/*
 * Runs one fishing attempt from the bait list to the fish in the bag. FishAt checks the bag and
 * enters the fishing mode, StartFishing gets the bait and picks the fish, and Cast throws the
 * float and starts the bite. While canPull is set, Update feeds the controls to the reel and steps
 * it until it reports an outcome. Outcome then starts the landing or the broken line, and these,
 * like a cast without bait, end in Finish. The phase, canPull and the reel are shared by all of
 * these steps.
 */
#include "game/skills/FishingGame.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/app/PlatformType.h"
#include "engine/core/Random.h"
#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/items/FishItem.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemSlot.h"
#include "game/items/ToolBase.h"
#include "game/presentation/CameraMoves.h"
#include "game/skills/FishChoice.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

engine::SpriteRenderer* RendererOf(const engine::Ref<engine::GameObject>& o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// These names go into the dump as its "state". The return after the switch answers for a value
// outside the enum.
const char* FishingPhaseName(FishingPhase phase) {
  switch (phase) {
    case FishingPhase::Idle:
      return "idle";
    case FishingPhase::ChoosingBait:
      return "choosingBait";
    case FishingPhase::Casting:
      return "cast";
    case FishingPhase::Waiting:
      return "waiting";
    case FishingPhase::Hooked:
      return "fishOnLine";
    case FishingPhase::Landing:
      return "reelingIn";
    case FishingPhase::Finishing:
      return "finishing";
  }
  return "idle";
}

// Up is positive y in the world. Down and None share the default.
engine::Vec2 FishingGame::CastDir(FacingDirection d) {
  switch (d) {
    case FacingDirection::Up:
      return {0, 1};
    case FacingDirection::Left:
      return {-1, 0};
    case FacingDirection::Right:
      return {1, 0};
    default:
      return {0, -1};
  }
}

GameController* FishingGame::Controller() const {
  return GameController::Instance;
}

int FishingGame::FishingLevel() const {
  const GameController* gc = Controller();
  return gc ? gc->lifeSkills.GetLifeSkillLevel(LifeSkill::Fishing) : 0;
}

// An empty slot, or an item that is not a ToolBase, counts as level 0.
int FishingGame::RodLevel() const {
  const ItemSlot* rod = bag ? bag->GetToolSlot(ToolType::FishingRod) : nullptr;
  const auto* tool = rod ? dynamic_cast<const ToolBase*>(rod->item) : nullptr;
  return tool ? tool->toolLevel : 0;
}

int FishingGame::BaitCount() const {
  int n = 0;
  if (!bag) return 0;
  // A negative quantity counts as zero, so it cannot cancel out bait in another slot.
  for (const ItemSlot* s : bag->GetItemsOfType(ItemType::Bait)) n += std::max(0, s->quantity);
  return n;
}

void FishingGame::PlaySound(int index) {
  if (GameController* gc = Controller()) gc->hooks.audio.playSound(index, false);
}

// Starts an attempt and finishes when the fishing mode is over. It does nothing unless the phase
// is Idle, so a second call cannot disturb a cast under way. Refusals are tested in order: with a
// full bag and no bait, the player hears only about the room.
engine::Co FishingGame::FishAt(int fishAreaType, bool canFishHere) {
  engine::Ref<FishingGame> self(*this);
  GameController* gc = Controller();
  if (!gc || phase != FishingPhase::Idle) co_return;
  const char* refusal = nullptr;
  if (!bag || !bag->HasEmptySpots())
    refusal = kNoRoom;
  else if (BaitCount() <= 0)
    refusal = kNoBait;
  else if (!canFishHere)
    refusal = kNoFish;
  if (refusal) {
    co_await gc->hooks.dialogue.showPassingText(refusal);
    co_return;
  }
  // GetFishType reads this later to choose the list of fish.
  water = fishAreaType;
  gc->EnterMode(GameState::Fishing, this);
  attemptCo_ = StartCo(StartFishing());
  // Waits on the mode and not on the attempt itself, so it ends as well when this component is
  // destroyed or the mode is taken away.
  auto over = [self, gc] { return !self || !gc->modes().Holds(self.Get()); };
  co_await engine::WaitUntil(over);
}

engine::Co FishingGame::StartFishing() {
  PlayerController* p = player.Get();
  dir = p ? p->GetFacingDirection() : FacingDirection::Down;
  // With no facing the cast goes down, so the reel, the poses and the camera all work from a real
  // direction.
  if (dir == FacingDirection::None) dir = FacingDirection::Down;
  // Reads dir, so the direction must be settled first.
  NamePoses();
  HideEffects();
  currBait = nullptr;
  fishToCatch = nullptr;
  canPull = false;
  // A cast of no length, made to clear the reel and set its line before the view changes. The line
  // gains a tenth per level: level 5 gives 1.5. Cast hands the same value on when the real throw
  // begins.
  reel.Cast({0, 0}, CastDir(dir), 1.f + 0.1f * static_cast<float>(FishingLevel()));
  ZoomCamera(kZoomSteps);
  // The world's controls go as the bait list opens: the list and then the reel take the input.
  HideWorldButtons();
  phase = FishingPhase::ChoosingBait;
  if (InventoryUI* menu = baitMenu.Get(); menu && bag) {
    engine::Ref<FishingGame> self(*this);
    menu->OpenForBait(*bag, [self](const ItemBase* bait) {
      if (!self) return;
      self->currBait = bait;
      // The phase moves on only from ChoosingBait, so a call that comes late cannot push an
      // attempt back to Casting.
      if (self->phase == FishingPhase::ChoosingBait) self->phase = FishingPhase::Casting;
    });
  } else {
    // Without a menu or a bag there is no choice to wait for. currBait stays null, and the attempt
    // ends just below.
    phase = FishingPhase::Casting;
  }
  auto choosing = [this] { return phase == FishingPhase::ChoosingBait; };
  // Ends when the menu's callback moves the phase on, with or without a bait.
  co_await engine::WaitWhile(choosing);
  if (!currBait) {
    // No bait picked: nothing used, the view as it was.
    co_await Finish(false);
    co_return;
  }
  // Experience comes in parts: 1 for casting, 2 once the float is back, and the fish's own amount
  // in Finish.
  if (GameController* gc = Controller()) gc->lifeSkills.AddExp(LifeSkill::Fishing, 1);
  // The bag needs no check: currBait is set only by the callback above, which is handed over only
  // when there is a bag. The bait is spent here, so a broken line or an early pull costs it too.
  bag->UseItem(*currBait, 1);
  fishToCatch = GetFishType();
  co_await Cast();
}

const FishItem* FishingGame::GetFishType() {
  // 2 is the ocean, 1 the river, and any other number the pond.
  const std::vector<const FishItem*>& list = water == 2   ? oceanFish
                                             : water == 1 ? riverFish
                                                          : pondFish;
  const GameController* gc = Controller();
  const TimeOfDay now = gc ? gc->GetTimeOfDay() : TimeOfDay::Day;
  // The fish is settled at the cast, before the bite, and the reeling decides only whether it is
  // landed.
  const int draw = engine().random().Range(0, FishChoice::kDrawEnd);
  return FishChoice::Pick(list, currBait, now, FishingLevel(), RodLevel(), draw);
}

// Throws the float and hands over the controls once it has landed. canPull stays false during the
// flight, so Update does not step the reel and presses are ignored.
engine::Co FishingGame::Cast() {
  phase = FishingPhase::Casting;
  const engine::Vec2 out = CastDir(dir) * static_cast<float>(kCastCells);
  reel.Cast(out, CastDir(dir), reel.lineLife);
  // The camera lets go of the player before it is moved, so the move ahead does not compete with
  // the following.
  FollowPlayer(false);
  if (camera && player) {
    const engine::Vec2 cam = player->gameObject().Position() + CastDir(dir) * 2.f;
    StartCo(CameraMoves::MoveCamera(camera, cam, kCamTime));
  }
  ShowBobble(0);
  ShowPose(0);
  if (bobble) {
    bobble->localPosition = {0, 0};
    bobble->SetActive(true);
  }
  PlaySound(kCastSound);
  if (bobble) {
    engine::TweenHandle fly = engine().tweens().JumpLocal(*bobble, out, 1, 1, kCastTime);
    co_await fly;
  }
  // The float is in the water: only now does the game take the controls.
  phase = FishingPhase::Waiting;
  // Has an effect only because the phase has just left Casting; before that, the float's place
  // belongs to the jump.
  PlaceBobble();
  ShowBobble(1);
  ShowPose(2);
  SetShown(ripple, true);
  if (ripple) ripple->localPosition = out;
  if (fishShadow) {
    // The shadow starts a quarter of the way out and jumps to the float at the bite.
    fishShadow->localPosition = out * 0.25f;
    fishShadow->SetActive(true);
  }
  canPull = true;
  ShowButtons(true);
  // Kept so that an early pull or an outcome can stop the bite from coming or going on.
  fishTugCo_ = StartCo(WaitFishTug());
}

// Waits for the bite, then alternates rests and bursts for as long as the fish is on the line. The
// fixed second and the random 1 to 3 put the bite 2 to 4 seconds after the float lands.
engine::Co FishingGame::WaitFishTug() {
  co_await engine::WaitRealSeconds(1);
  co_await engine::WaitRealSeconds(engine().random().Range(1.f, 3.f));
  if (fishShadow) fishShadow->localPosition = reel.bobble * 1.1f;
  ShowBobble(2);
  reel.fishOnLine = true;
  phase = FishingPhase::Hooked;
  PlaySound(kBiteSound);
  // Without a fish the strength passed to the reel is 0.
  const float strength = fishToCatch ? fishToCatch->GetFishStrength() : 0.f;
  while (reel.fishOnLine && !reel.pulledEarly) {
    reel.fishIsPulling = false;
    co_await engine::WaitRealSeconds(engine().random().Range(1.f, 3.f));
    float t = engine().random().Range(1.f, 3.f);
    // Drawn once for a burst, so the fish keeps to one way of pulling until its next rest.
    const int mode = engine().random().Range(0, 3);
    while (t > 0 && reel.fishOnLine && !reel.pulledEarly) {
      reel.fishIsPulling = true;
      reel.FishPull(reel.FishPullFor(strength), mode);
      PlaceBobble();
      // A burst is counted in frames and not in seconds: t = 2 lasts about 200 frames. The
      // conditions are tested again each frame, so the burst stops as soon as the fish is off.
      t -= 0.01f;
      co_await engine::WaitFrame();
    }
  }
  reel.fishIsPulling = false;
}

// Starts reeling, from a key, a button or FishingAgent. A pull before the bite stops the waiting
// bite for good, so the fish can no longer get on the line in this cast. pulledEarly makes that
// happen once; later presses just pull.
void FishingGame::PullLineButtonDown() {
  if (!canPull) return;
  reel.isPulling = true;
  ShowBobble(2);
  ShowPose(1);
  if (!reel.fishOnLine && !reel.pulledEarly) {
    fishTugCo_.Stop();
    reel.pulledEarly = true;
    SetShown(fishShadow, false);
  }
}

void FishingGame::PullLineButtonUp() {
  // Cleared before the test, so a release counts even after the controls are gone. The float and
  // the pose are left alone then, as the landing or Finish has charge of them.
  reel.isPulling = false;
  if (!canPull) return;
  ShowBobble(1);
  ShowPose(2);
}

void FishingGame::LDButtonPressed(bool down) {
  // A press counts only while reeling is allowed, but a release gets through at any time. The same
  // holds for the other side.
  reel.isLDPressed = down && canPull;
}
void FishingGame::RUButtonPressed(bool down) {
  reel.isRUPressed = down && canPull;
}

void FishingGame::ReadKeys() {
  engine::Input& in = engine().input();
  using engine::Key;
  if (in.GetKeyDown(Key::Space) || in.GetGamepadButtonDown(engine::GamepadButton::South))
    PullLineButtonDown();
  if (in.GetKeyUp(Key::Space) || in.GetGamepadButtonUp(engine::GamepadButton::South))
    PullLineButtonUp();
  // The side controls work across the line: A and D for an up or down cast, W and S for a sideways
  // one.
  const bool vertical = reel.isVertical;
  const bool ld = in.GetKey(vertical ? Key::A : Key::W) ||
                  in.GetGamepadButton(vertical ? engine::GamepadButton::DPadLeft
                                               : engine::GamepadButton::DPadUp);
  const bool ru = in.GetKey(vertical ? Key::D : Key::S) ||
                  in.GetGamepadButton(vertical ? engine::GamepadButton::DPadRight
                                               : engine::GamepadButton::DPadDown);
  // A frame with no press and no key release leaves the flag as it is, so reading the keys does
  // not cancel a press made by another caller, such as FishingAgent.
  if (ld || in.GetKeyUp(vertical ? Key::A : Key::W)) LDButtonPressed(ld);
  if (ru || in.GetKeyUp(vertical ? Key::D : Key::S)) RUButtonPressed(ru);
}

// Input is read before the step, so a press counts in the same frame. The float is placed and
// coloured from the new state, and an outcome is handled last because it takes the controls away.
void FishingGame::Update() {
  if (!canPull) return;
  ReadKeys();
  const FishReelOutcome outcome = reel.Step();
  PlaceBobble();
  // The float goes from white towards red as the reel's strain tint rises.
  if (auto* ren = RendererOf(bobble))
    ren->color = engine::Color::Lerp(engine::Color::White(), {1, 0, 0, 1}, reel.StrainTint());
  if (outcome != FishReelOutcome::None) Outcome(outcome);
}

// The first outcome ends the reeling: no later step starts another, and the bite stops.
void FishingGame::Outcome(FishReelOutcome outcome) {
  canPull = false;
  ShowButtons(false);
  reel.isPulling = reel.isLDPressed = reel.isRUPressed = false;
  fishTugCo_.Stop();
  // The stopped coroutine never reaches the line that clears this at its own end.
  reel.fishIsPulling = false;
  phase = FishingPhase::Landing;
  if (outcome == FishReelOutcome::Broke)
    outcomeCo_ = StartCo(BrokeLineCo());
  else
    outcomeCo_ = StartCo(CaughtFishCo(outcome == FishReelOutcome::Caught));
}

// Brings the float back to the player, with or without a fish; any outcome other than a broken
// line comes here. The fish is shown and named before Finish puts it in the bag.
engine::Co FishingGame::CaughtFishCo(bool didCatch) {
  ShowBobble(0);
  HideEffects();
  SetShown(bobble, true);
  if (didCatch && fishImg && fishToCatch) {
    if (auto* ren = RendererOf(fishImg)) ren->SetSprite(fishToCatch->GetItemImage());
    // Only the picture and its place are set here; it is shown after the float has come back.
    fishImg->localPosition = {0, 1};
  }
  PlaySound(kLandSound);
  if (bobble) {
    engine::TweenHandle back = engine().tweens().JumpLocal(*bobble, {0, 0.75f}, 1, 1, kLandTime);
    co_await back;
  }
  SetShown(bobble, false);
  if (didCatch && fishToCatch) {
    SetShown(fishImg, true);
    co_await engine::WaitRealSeconds(1);
    SetShown(fishImg, false);
    if (GameController* gc = Controller())
      co_await gc->hooks.dialogue.showPassingText("You caught a " + fishToCatch->itemName + "!");
  }
  // Given for a float brought back without a fish as well, but not for a broken line.
  if (GameController* gc = Controller()) gc->lifeSkills.AddExp(LifeSkill::Fishing, 2);
  co_await Finish(didCatch);
}

engine::Co FishingGame::BrokeLineCo() {
  // Ends the fish's hold at once, while the float stays in view for one more second.
  reel.fishOnLine = false;
  SetShown(fishShadow, false);
  co_await engine::WaitRealSeconds(1);
  SetShown(bobble, false);
  HideEffects();
  co_await Finish(false);
}

// Every way out comes here once: the view back as it was, the player on its tile's centre.
engine::Co FishingGame::Finish(bool didCatch) {
  phase = FishingPhase::Finishing;
  canPull = false;
  reel.fishOnLine = reel.isPulling = false;
  // Stopped here as well, since an attempt without bait gets here without passing through Outcome.
  // Nothing may put a fish on the line after this.
  fishTugCo_.Stop();
  // The fish enters the bag only here, so one that got away leaves no item and no extra
  // experience.
  if (didCatch && fishToCatch && bag) {
    bag->AddItem(*fishToCatch, 1);
    if (GameController* gc = Controller())
      gc->lifeSkills.AddExp(LifeSkill::Fishing, fishToCatch->GetSkillIncreaseByFish());
  }
  ShowButtons(false);
  ZoomCamera(0);
  FollowPlayer(true);
  if (GameController* gc = Controller()) gc->hooks.ui.showActionButtons(true);
  EndPose();
  if (PlayerController* p = player.Get()) {
    if (Character* ch = p->character()) ch->SetPositionSnapToTile(p->gameObject().Position());
  }
  SetShown(bobble, false);
  SetShown(fishImg, false);
  HideEffects();
  // Idle must come before the mode is left: leaving it lets FishAt finish, and a new FishAt is
  // turned away in any other phase.
  phase = FishingPhase::Idle;
  currBait = nullptr;
  if (GameController* gc = Controller()) gc->LeaveMode(this);
  co_return;
}

void FishingGame::ShowBobble(int sprite) {
  if (auto* ren = RendererOf(bobble)) ren->SetSprite(kBobbleSprites[sprite % 3]);
}

// The pose names are made once a cast, so the pulls and rests of the reel only pick one.
void FishingGame::NamePoses() {
  // Emptied first, so if no prefix is found below, ShowPose has nothing to show and leaves the
  // sprite alone, and no name from an earlier cast remains.
  for (std::string& pose : poseSprites_) pose.clear();
  CharacterAnimator* anim = player ? player->animator() : nullptr;
  if (!anim || anim->walkDownSprites.empty()) return;
  // The hero's atlas prefix, as its walking frames are named ("hero_a_walk_down_0").
  const std::string& walk = anim->walkDownSprites.front();
  // From "hero_a_walk_down_0" the cut is at 6, which keeps "hero_a"; a cast to the left then gives
  // "hero_a_fish_left_0" and so on.
  const size_t cut = walk.find("_walk_down");
  if (cut == std::string::npos) return;
  // Indexed by the direction's number, so the order here has to match the order of
  // FacingDirection.
  static constexpr const char* kDirs[] = {"up", "down", "left", "right"};
  const auto d = static_cast<size_t>(dir) % 4;
  for (size_t k = 0; k < poseSprites_.size(); ++k)
    poseSprites_[k] = walk.substr(0, cut) + "_fish_" + kDirs[d] + "_" + std::to_string(k);
}

// Shows one of the poses named for this cast. A frame out of range or a pose without a name
// changes nothing. The animator's nonMovingAnim flag stays set until EndPose clears it.
void FishingGame::ShowPose(int frame) {
  CharacterAnimator* anim = player ? player->animator() : nullptr;
  if (!anim || frame < 0 || frame >= static_cast<int>(poseSprites_.size())) return;
  const std::string& pose = poseSprites_[static_cast<size_t>(frame)];
  if (pose.empty()) return;
  anim->nonMovingAnim = true;
  if (auto* ren = anim->gameObject().GetComponent<engine::SpriteRenderer>()) ren->SetSprite(pose);
}

void FishingGame::EndPose() {
  CharacterAnimator* anim = player ? player->animator() : nullptr;
  if (!anim) return;
  anim->nonMovingAnim = false;
  // Sets the facing again, to the direction of the cast, now that the pose is over.
  anim->SetFacingDirection(dir);
}

void FishingGame::PlaceBobble() {
  if (bobble && phase != FishingPhase::Casting) bobble->localPosition = reel.bobble;
}

void FishingGame::HideWorldButtons() {
  if (GameController* gc = Controller()) {
    gc->hooks.ui.showActionButtons(false);
    gc->SetMoveButtons(false);
  }
}

void FishingGame::HideEffects() {
  SetShown(fishShadow, false);
  SetShown(ripple, false);
}

// An up or down cast: pull at the bottom, the sideways buttons left and right; a sideways
// cast: pull at the right, the others top and bottom.
void FishingGame::ShowButtons(bool on) {
  // Follows the reel's last cast, so the buttons must be placed after the reel knows its
  // direction.
  const bool vertical = reel.isVertical;
  const Inset inset = engine().app().platformType() == engine::PlatformType::Watch
                          ? kWatchButtonInset
                          : kButtonInset;
  const auto place = [inset](const engine::Ref<engine::GameObject>& o, engine::Vec2 anchor,
                             const char* caption) {
    if (!o) return;
    if (auto* rect = o->GetComponent<engine::UiRect>()) {
      // Anchor and pivot are the same point, so the inset runs from the screen's edge to the
      // button's own edge. An anchor of {1, 0.5} gives the offset {-inset.x, 0}. x is the inset
      // for both sides, y for the top and z for the bottom.
      rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
      // In from the edge, clear of the top button and the hot bar.
      rect->anchoredPosition = {anchor.x == 0   ? inset.x
                                : anchor.x == 1 ? -inset.x
                                                : 0,
                                anchor.y == 0   ? inset.y
                                : anchor.y == 1 ? -inset.z
                                                : 0};
    }
    // The pull button passes no caption and keeps its own text.
    if (caption)
      for (const auto& child : o->children())
        if (auto* text = child->GetComponent<engine::UiText>()) text->text = caption;
  };
  place(lineButton, vertical ? engine::Vec2{0.5f, 1} : engine::Vec2{1, 0.5f}, nullptr);
  place(slideButtons[0], vertical ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0},
        vertical ? "<" : "^");
  place(slideButtons[1], vertical ? engine::Vec2{1, 0.5f} : engine::Vec2{0.5f, 1},
        vertical ? ">" : "v");
  SetShown(lineButton, on);
  SetShown(slideButtons[0], on);
  SetShown(slideButtons[1], on);
}

// The platform's own reference is passed each time, never the zoom now in use, so the 0 steps from
// Finish do not depend on what was set before.
void FishingGame::ZoomCamera(int steps) {
  auto* pp = camera ? camera->GetComponent<engine::PixelPerfectCamera>() : nullptr;
  if (!pp) return;
  const int main = engine::PixelPerfectCamera::ReferenceFor(engine().app().platformType());
  CameraMoves::ZoomCameraPixelPerfect(*pp, main, steps);
}

void FishingGame::FollowPlayer(bool follow) {
  auto* cam = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  if (!cam) return;
  if (!follow) {
    cam->target.Reset();
    return;
  }
  if (player) cam->target = engine::Ref<engine::GameObject>(player->gameObject());
  // Jumps straight back to the target and does not glide from where the cast left the camera.
  cam->SnapToTarget();
}

void FishingGame::OnDestroy() {
  // If the component goes in the middle of a cast, Finish may never run, so the mode is given up
  // here.
  if (GameController* gc = Controller()) gc->LeaveMode(this);
}

// Writes null when no attempt is running; otherwise the phase, the water, the bait, the fish and
// the line.
void FishingGame::WriteDump(engine::JsonWriter& w) const {
  w.Key("fishing");
  if (phase == FishingPhase::Idle) {
    w.Null();
    return;
  }
  static constexpr const char* kWaters[] = {"Pond", "River", "Ocean"};
  w.BeginObject();
  w.Field("state", FishingPhaseName(phase));
  // Keeps the index within 0 to 2 for any number: 4 gives 1, and -1 gives 2, where a plain
  // remainder would be negative.
  w.Field("water", kWaters[(water % 3 + 3) % 3]);
  w.Key("bait");
  if (currBait)
    w.String(currBait->itemName);
  else
    w.Null();
  w.Key("fish");
  if (fishToCatch)
    w.String(fishToCatch->itemName);
  else
    w.Null();
  w.Field("lineLife", reel.lineLife);
  w.Field("strain", reel.currLineLife);
  w.EndObject();
}

}  // namespace game
