/*
 * Moves the player in one of two modes chosen by isGridMovement. On the grid, keys and the D-pad
 * set a direction and a countdown; GridUpdate runs the countdown and starts a step, and OnMoveOver
 * handles the arrival: energy, a night battle, the tile's triggers. In free movement the stick or
 * keys set a body's velocity, and colliders are met as they are entered and left. SetMoveState has
 * to follow a change of isGridMovement, since it switches the animation, the free trigger and the
 * touch controls.
 */
#include "game/world/PlayerMovement.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/VelocityBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/Directions.h"
#include "game/core/GameController.h"
#include "game/core/RecordParsing.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/IPortal.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

constexpr int kMaxTriggers = 16;
constexpr float kHeldAxis = 0.5f;
constexpr float kPcHoldStep = 0.08f;
constexpr float kTouchHoldStep = 0.2f;

bool IsPc(engine::Engine& e) {
  return e.app().platformType() == engine::PlatformType::PC;
}

// dir is 0 up, 1 down, 2 left, 3 right, as ReadDPad assigns it and HandleKeys reads it.
engine::Vec2 DirVector(int dir) {
  return Helpers::GetPosFacingDirection(Helpers::GetFacingDirection(dir), 1);
}

template <typename T>
T* Find(engine::Collider& c) {
  return c.gameObject().GetComponent<T>();
}

}  // namespace

GameController* PlayerMovement::Controller() const {
  return GameController::Instance;
}

PlayerController* PlayerMovement::Player() const {
  return gameObject().GetComponent<PlayerController>();
}

Character* PlayerMovement::Char() const {
  return gameObject().GetComponent<Character>();
}

bool PlayerMovement::InWalkState() const {
  const GameController* gc = Controller();
  return gc && (gc->state() == GameState::FreeRoam || gc->state() == GameState::Building);
}

void PlayerMovement::Awake() {
  engine::Input& in = engine().input();
  moveAction_ = in.FindAction("PlayerInputActions.Player/Move");
  interactAction_ = in.FindAction("PlayerInputActions.Player/Interact");
  runAction_ = in.FindAction("PlayerInputActions.Player/Run");
  joystickAction_ = in.FindAction("Joystick.Player/JoystickMove");
  timeAddedToMove = IsPc(engine()) ? kPcHoldStep : kTouchHoldStep;
}

void PlayerMovement::OnEnable() {
  engine::Input& in = engine().input();
  if (auto* map = in.FindMap("PlayerInputActions", "Player")) map->Enable();
  if (auto* map = in.FindMap("Joystick", "Player")) map->Enable();
  // The handler captures this, so its id is kept for OnDisable to unsubscribe; otherwise the
  // action would still call into a disabled or destroyed component. It calls InteractButton
  // directly, so holding this key does not run the turn lock's timer.
  if (interactAction_) {
    interactSub_ = interactAction_->OnPerformed.Subscribe([this](const engine::InputAction&) {
      if (PlayerController* p = Player()) p->InteractButton();
    });
  }
  // "Run" is bound but does nothing: running is the run button's own toggle.
}

void PlayerMovement::OnDisable() {
  engine::Input& in = engine().input();
  if (auto* map = in.FindMap("PlayerInputActions", "Player")) map->Disable();
  if (auto* map = in.FindMap("Joystick", "Player")) map->Disable();
  if (interactAction_ && interactSub_) interactAction_->OnPerformed.Unsubscribe(interactSub_);
  interactSub_ = 0;
}

void PlayerMovement::Update() {
  if (!IsPc(engine())) ReadDPad();
}

// Up and down are tested first, so (0.7, 0.7) is up; within 0.5 on both axes there is no
// direction, -1. Only a change is passed on, so a held pad presses once.
void PlayerMovement::ReadDPad() {
  const engine::Vec2 v = engine().input().GetVirtualVector(kDPadControl);
  int dir = -1;
  if (v.y > kHeldAxis)
    dir = 0;
  else if (v.y < -kHeldAxis)
    dir = 1;
  else if (v.x < -kHeldAxis)
    dir = 2;
  else if (v.x > kHeldAxis)
    dir = 3;
  if (dir == dPadDir_) return;
  const int old = dPadDir_;
  dPadDir_ = dir;
  // Release before press: OnMoveUp clears moveButtonsPressed and refills the countdown, which
  // would undo the new press if it ran second.
  if (old >= 0) OnMoveUp(old);
  if (dir >= 0) OnMoveButton(dir);
}

void PlayerMovement::HandleUpdate() {
  if (isGridMovement) {
    GridUpdate();
  } else {
    FreeUpdate();
  }
}

// timeToMove tells a tap from a hold. From 1, the touch step of 0.2 needs about five updates to
// run out, so a short press only turns the player. While the button stays down the count stays
// spent, and the next step starts once the character has stopped.
void PlayerMovement::GridUpdate() {
  HandleKeys();
  if (moveButtonsPressed) timeToMove -= timeAddedToMove;
  Character* ch = Char();
  if (!ch) return;
  if (timeToMove <= 0 && !ch->isMoving) TryStep();
  ch->HandleUpdate();
}

void PlayerMovement::TryStep() {
  if (moveButtonsPressed && input == engine::Vec2{}) moveButtonsPressed = false;
  // No diagonal steps: x wins, so (1, 1) becomes (1, 0).
  if (input.x != 0) input.y = 0;
  if (input == engine::Vec2{}) return;
  const engine::Vec2 pos = gameObject().Position();
  // Looks at the tile ahead before the step begins. The test after it catches a loader that
  // cancelled the move or changed the game state.
  CheckLoaders(pos + input);
  // A map exit ahead may have taken the player over.
  if (input == engine::Vec2{} || !InWalkState()) return;
  Character* ch = Char();
  PlayerController* p = Player();
  if (stepSounds) playStepSound(ch->isRunning);
  // OnMoveOver compares with this to tell a real step from one that went nowhere.
  prevPos = pos;
  ch->moveSpeed = ch->GridStepSpeed();
  if (p && p->energy <= kTiredEnergy) ch->moveSpeed *= 0.5f;
  ch->StartMove(
      input, [this] { OnMoveOver(); }, true, true, 0);
}

// The early return leaves keyHeld_ as it was, so a key let go during a dialog is still seen as
// released on the first update after it.
void PlayerMovement::HandleKeys() {
  const PlayerController* p = Player();
  if (!InWalkState() || (p && p->isLayingDown)) return;
  // Each direction on its own, W S A D (arrows alike) in that order: the summed vector would
  // cancel two opposite keys into standing still.
  const std::array<bool, 4> held =
      moveAction_ ? moveAction_->ReadHeldDirections() : std::array<bool, 4>{};
  // Only the first held direction is passed on, and on each update, so for keys OnMoveButton
  // zeroes the countdown as soon as currDir matches.
  for (int d = 0; d < 4; ++d) {
    if (held[static_cast<size_t>(d)]) {
      OnMoveButton(d);
      break;
    }
  }
  for (int d = 0; d < 4; ++d) {
    if (keyHeld_[static_cast<size_t>(d)] && !held[static_cast<size_t>(d)]) {
      OnMoveUp(d);
      break;
    }
  }
  keyHeld_ = held;
  const engine::Input& in = engine().input();
  if (in.GetKeyDown(engine::Key::LeftShift)) ShiftPressed(true);
  if (in.GetKeyUp(engine::Key::LeftShift)) ShiftPressed(false);
  // Left Shift is the turn lock, so keys and pads toggle running through their own binding
  // of the Run action (R, the pad's East); the on-screen run button calls RunPressed itself.
  if (runAction_ && runAction_->WasPressedThisFrame()) RunPressed();
}

// heldButton_ is noted before the early returns, so RunPressed knows of a button pressed during an
// interaction. A press towards the current facing zeroes the countdown and can step at once;
// another direction turns first and lets the countdown run.
void PlayerMovement::OnMoveButton(int dir) {
  heldButton_ = dir;
  PlayerController* p = Player();
  if (p && p->isInteracting) return;
  CharacterAnimator* anim = gameObject().GetComponent<CharacterAnimator>();
  if (anim && anim->currDir == Helpers::GetFacingDirection(dir)) timeToMove = 0;
  const GameController* gc = Controller();
  const Character* ch = Char();
  if (!gc || gc->state() != GameState::FreeRoam || (ch && ch->isMoving)) return;
  if (anim) anim->SetFacingDirection(Helpers::GetFacingDirection(dir));
  moveGridSquare(false);
  input = DirVector(dir);
  lastDirNum = dir;
  moveButtonsPressed = true;
  prevMoveX = input.x;
  prevMoveY = input.y;
}

// heldButton_ is cleared only for its own button, so letting go of an older one keeps the newer.
// With the countdown still above zero no step has come of the press, so no OnMoveOver will refresh
// the target in front and it is done here.
void PlayerMovement::OnMoveUp(int dir) {
  if (heldButton_ == dir) heldButton_ = -1;
  PlayerController* p = Player();
  if (p && p->isInteracting) return;
  if (timeToMove > 0 && p) p->CheckIfCanInteractObject(nullptr);
  const bool horizontal = dir == 2 || dir == 3;
  if (horizontal) {
    input.x = 0;
  } else {
    input.y = 0;
  }
  if (input != engine::Vec2{}) {
    SetAnimMoveValue(horizontal, 0);
  } else {
    freeAnim.isMoving = false;
    if (auto* body = gameObject().GetComponent<engine::VelocityBody>()) body->velocity = {};
  }
  timeToMove = 1;
  moveButtonsPressed = false;
}

// Locks while the key is down and unlocks on release, where SetTurnLock toggles.
void PlayerMovement::ShiftPressed(bool heldDown) {
  PlayerController* p = Player();
  const CharacterAnimator* anim = gameObject().GetComponent<CharacterAnimator>();
  if (!p) return;
  p->lockDir = heldDown && anim ? anim->currDir : FacingDirection::None;
  p->setInteractHeldColor(p->lockDir != FacingDirection::None);
  const Character* ch = Char();
  moveGridSquare(ch && ch->isMoving);
}

void PlayerMovement::RunPressed() {
  PlayerController* p = Player();
  Character* ch = Char();
  if (!p || !ch) return;
  if (p->energy <= kRunEnergyFloor) {
    if (GameController* gc = Controller()) gc->hooks.ui.localMessage(kSlugishText);
    return;
  }
  // Only a button still held walks on; a released one must not send the player off alone.
  if (heldButton_ >= 0) {
    input = DirVector(heldButton_);
    moveButtonsPressed = true;
  }
  ch->isRunning = !ch->isRunning;
  ch->SetWalkSpeed();
  // The speed of free movement, read by FreeUpdate; grid steps take theirs from GridStepSpeed. A
  // walkSpeed of 3 gives 5 when running.
  currWalkSpeed = ch->isRunning ? walkSpeed + 2 : walkSpeed;
  freeAnim.speed = ch->isRunning ? 1.5f : 1.f;
  SetWalkingAnimSpeed(!ch->isRunning);
}

// heldButton_ and timeToMove stay, so a button still down can be taken up again by RunPressed.
void PlayerMovement::CancelMove() {
  input = {};
  freeAnim.isMoving = false;
  moveButtonsPressed = false;
}

// Applies isGridMovement, which has to be set beforehand. Going to the grid centres the player,
// since an offset left from free movement would carry through whole-tile steps, and clears the
// velocity FreeUpdate no longer refreshes.
void PlayerMovement::SetMoveState() {
  freeAnim.enabled = !isGridMovement;
  if (auto* trigger = freeTrigger.Get()) trigger->SetActive(!isGridMovement);
  if (isGridMovement) {
    SetTilePosCentered();
    if (auto* body = gameObject().GetComponent<engine::VelocityBody>()) body->velocity = {};
  }
  lastGrid_ = isGridMovement;
  if (IsPc(engine())) return;
  if (GameController* gc = Controller()) {
    gc->hooks.ui.showJoyStick(!isGridMovement);
    gc->hooks.ui.showDPad(isGridMovement);
  }
}

// Flooring keeps negative positions in their own tile: 3.2 becomes 3.5 and -0.2 becomes -0.5,
// where truncating would give 0.5.
void PlayerMovement::SetTilePosCentered() {
  const engine::Vec2 p = gameObject().Position();
  gameObject().SetPosition({std::floor(p.x) + 0.5f, std::floor(p.y) + 0.5f});
}

void PlayerMovement::SetWalkingAnimSpeed(bool isWalking) {
  if (auto* anim = gameObject().GetComponent<CharacterAnimator>())
    anim->SetWalkFrameTime(isWalking ? CharacterAnimator::kWalkFrameTime
                                     : CharacterAnimator::kRunFrameTime);
}

void PlayerMovement::SetAnimMoveValue(bool isX, float value) {
  if (isX) {
    freeAnim.moveX = value;
  } else {
    freeAnim.moveY = value;
  }
}

// A map loader is called directly. A portal's coroutine runs on the portal's own component, not on
// the player, so that component has to be active.
void PlayerMovement::CheckLoaders(engine::Vec2 nextPos) {
  if (!GameLayers::i) return;
  std::array<engine::Collider*, kMaxTriggers> found{};
  const size_t n = engine().physics().OverlapCircleAll(nextPos, kTriggerRadius,
                                                       GameLayers::i->MapLoaderLayers(), found);
  PlayerController* p = Player();
  if (!p) return;
  for (size_t i = 0; i < n; ++i) {
    engine::Ref<engine::Collider> c(found[i]);
    if (!c) continue;
    auto* trig = Find<IPlayerTriggerable>(*c);
    if (trig && trig->IsMapLoader()) {
      trig->OnPlayerTriggered(*p);
    } else if (auto* portal = Find<IPortal>(*c)) {
      if (auto* owner = dynamic_cast<engine::Component*>(portal);
          owner && owner->IsActiveAndEnabled())
        owner->StartCo(portal->OnPlayerTriggered(*p));
    }
  }
}

// Runs at the end of a step and after SetPlayerPos has placed the player. The target in front is
// refreshed before the position test, so a blocked step still updates it, but costs no energy and
// fires no triggers.
void PlayerMovement::OnMoveOver() {
  stopStepSound();
  PlayerController* p = Player();
  if (!p || !GameLayers::i) return;
  const GameLayers& layers = *GameLayers::i;
  const engine::Vec2 pos = gameObject().Position();
  std::array<engine::Collider*, kMaxTriggers> triggers{};
  const size_t n = engine().physics().OverlapCircleAll(pos, kTriggerRadius,
                                                       layers.TriggerableLayers(), triggers);
  p->CheckIfCanInteractObject(nullptr);
  if (pos == prevPos) return;
  // The count has to exceed the limit: a kStepsPerEnergy of 10 would take one energy on each 11th
  // step.
  if (++stepCounterForEnergy > kStepsPerEnergy) {
    // Reset first: a pass-out this step brings the player to the spawn point through here.
    stepCounterForEnergy = 0;
    p->UseEnergy(1);
  }
  // A battle started by this step owns the next frames: the step's triggers stay quiet.
  if (CheckWalkedAtNight()) return;
  FireStepTriggers(std::span<engine::Collider* const>(triggers.data(), n));
  if (GameController* gc = Controller()) ++gc->stepsSinceBattle;
}

bool PlayerMovement::InTriggers(const engine::Component* c) const {
  for (const auto& t : inTriggers)
    if (t.Get() == c) return true;
  return false;
}

// Fires at most one trigger a step. Map loaders are left to CheckLoaders, and a trigger already in
// inTriggers is passed over unless it repeats. The span may hold at most kMaxTriggers entries, the
// size of refs.
void PlayerMovement::FireStepTriggers(std::span<engine::Collider* const> triggers) {
  PlayerController* p = Player();
  std::array<engine::Ref<engine::Collider>, kMaxTriggers> refs;
  for (size_t i = 0; i < triggers.size(); ++i) refs[i] = engine::Ref<engine::Collider>(triggers[i]);
  bool inGrass = false;
  const engine::Component* lastLooked = nullptr;
  for (size_t i = 0; i < triggers.size(); ++i) {
    engine::Collider* c = refs[i].Get();
    auto* trig = c ? Find<IPlayerTriggerable>(*c) : nullptr;
    if (!trig) continue;
    auto* owner = dynamic_cast<engine::Component*>(trig);
    lastLooked = owner;
    if (trig->IsLongGrass()) inGrass = true;
    if (trig->IsMapLoader() || (InTriggers(owner) && !trig->TriggerRepeatedly())) continue;
    if (auto* anim = gameObject().GetComponent<CharacterAnimator>()) anim->IsMoving = false;
    // The trigger may destroy its own component while it runs, so the Ref is taken first and
    // tested before the component is remembered.
    engine::Ref<engine::Component> keep(owner);
    trig->OnPlayerTriggered(*p);
    if (keep && !InTriggers(keep.Get())) inTriggers.push_back(keep);
    currentlyInTrigger = keep;
    break;
  }
  // lastLooked is compared but not dereferenced, as its component may be gone by now. A mismatch
  // means the player has left the remembered trigger.
  if (triggers.empty() || lastLooked != currentlyInTrigger.Get()) currentlyInTrigger.Reset();
  if (wasInGrass && !inGrass) {
    p->TurnOffMasks();
    wasInGrass = false;
  }
  if (inGrass) wasInGrass = true;
}

// Returns true only when the battle has really begun, which makes OnMoveOver skip the tile's
// triggers. Steps count only at night, off farmland and safe maps, with a party able to fight; up
// to kNightSafeSteps of them pass without a roll.
bool PlayerMovement::CheckWalkedAtNight() {
  PlayerController* p = Player();
  GameController* gc = Controller();
  if (!p || !gc) return false;
  const MapArea* area = p->currentMapArea.Get();
  if (MapManager::IsFarmland(p->currMapID) || gc->GetTimeOfDay() != TimeOfDay::Night ||
      (area && area->isSafeMap))
    return false;
  // Nobody able to fight: no battle, as in long grass.
  if (!p->partyHasHealthyMon()) return false;
  if (++stepsForNightBattle <= kNightSafeSteps) return false;
  const int r = engine().random().Range(0, 100);
  if (r <= stepsForNightBattle) return false;
  const WildPick pick = area ? area->getRandomWildNightMon() : WildPick{};
  // With nothing to meet here the counter keeps its value; it restarts only when a battle is about
  // to start.
  if (!pick.species) return false;
  stepsForNightBattle = 0;
  if (Character* ch = Char()) ch->CancelMove();
  gc->StartBattle(BattleTrigger::LongGrass, pick.species, pick.level);
  return gc->state() == GameState::Battle;
}

// Keys drive this on PC, the joystick elsewhere. The animation gets the raw vector and the body
// the normalized one, so a light tilt moves at full speed and (1, 1), scaled to about (0.71,
// 0.71), is no faster than (1, 0).
void PlayerMovement::FreeUpdate() {
  const bool pc = IsPc(engine());
  engine::InputAction* action = pc ? moveAction_ : joystickAction_;
  engine::Vec2 mv = action ? action->ReadVector2() : engine::Vec2{};
  CharacterAnimator* anim = gameObject().GetComponent<CharacterAnimator>();
  if (mv != engine::Vec2{}) {
    freeAnim.isMoving = true;
    freeAnim.moveX = mv.x;
    freeAnim.moveY = mv.y;
    SetRotationObjects(mv);
  } else {
    freeAnim.isMoving = false;
  }
  mv = mv.Normalized();
  if (auto* body = gameObject().GetComponent<engine::VelocityBody>())
    body->velocity = mv * currWalkSpeed;
  if (anim && freeAnim.enabled) anim->IsMoving = freeAnim.isMoving;
}

// The larger axis decides the facing and a tie goes to the vertical, so (0.5, 0.5) faces up.
void PlayerMovement::SetRotationObjects(engine::Vec2 move) {
  CharacterAnimator* anim = gameObject().GetComponent<CharacterAnimator>();
  const float ax = std::abs(move.x);
  const float ay = std::abs(move.y);
  FacingDirection dir;
  if (ax > ay) {
    dir = move.x > 0 ? FacingDirection::Right : FacingDirection::Left;
  } else {
    dir = move.y > 0 ? FacingDirection::Up : FacingDirection::Down;
  }
  if (anim) {
    anim->currDir = dir;
    const engine::Vec2 unit = Helpers::GetPosFacingDirection(dir, 1);
    anim->MoveX = unit.x;
    anim->MoveY = unit.y;
  }
  const int index = static_cast<int>(dir);
  // The sprite follows a slight tilt, the trigger only a firm one: (0.1, 0.2) faces up but leaves
  // the rotation alone, while (0.1, 0.4) may set it.
  if (index == lastRotation_ || !(ax > 0.3f || (ay > 0.3f && ax != ay))) return;
  lastRotation_ = index;
  // Indexed by the enum's value, so FacingDirection has to keep this order from 0. dir is one of
  // these four here, not None.
  static constexpr float kAngles[] = {180, 0, 270, 90};  // Up, Down, Left, Right
  if (auto* trigger = freeTrigger.Get()) trigger->rotation = kAngles[index];
}

// Takes the first two numbers and ignores further ones; out is untouched on failure. Infinity and
// NaN are refused because flooring them gives no tile.
bool PlayerMovement::GetSpawnPosFromFloat(std::string_view data, engine::Vec2& out) {
  const auto values = Helpers::TryParseSplitFloat(data);
  if (!values || values->size() < 2) return false;
  const float x = (*values)[0];
  const float y = (*values)[1];
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  out = {x, y};
  return true;
}

std::string PlayerMovement::GetPlayerPosString() const {
  const engine::Vec2 p = gameObject().Position();
  return engine::FormatFloat(p.x) + "," + engine::FormatFloat(p.y);
}

// Empty data keeps the position and counts as success. Unreadable text returns false before the
// player is moved or the follower set up. Otherwise the player lands on a tile's centre: 2.3 and
// -0.4 become (2.5, -0.5).
bool PlayerMovement::SetPlayerPos(std::string_view data) {
  PlayerController* p = Player();
  if (!data.empty()) {
    engine::Vec2 pos;
    if (!GetSpawnPosFromFloat(data, pos)) {
      engine().log().Error("saved player position \"" + std::string(data) +
                           "\" is not two numbers \"x,y\"");
      return false;
    }
    if (Character* ch = Char()) ch->CancelMove();
    gameObject().SetPosition({std::floor(pos.x) + 0.5f, std::floor(pos.y) + 0.5f});
    bool seated = false;
    if (GameLayers::i) {
      std::array<engine::Collider*, kMaxTriggers> found{};
      const size_t n = engine().physics().OverlapCircleAll(gameObject().Position(), kSeatRadius,
                                                           GameLayers::i->ColliderLayers(), found);
      // Stops at the first collider that seats the player, and OnMoveOver is then skipped.
      // Unseated, the arrival is treated like the end of a step, so the tile's triggers can fire.
      for (size_t i = 0; i < n && !seated; ++i) seated = seatPlayer(*found[i]);
    }
    if (!seated) OnMoveOver();
  }
  if (p) p->SetFollowMonOnLoad();
  return true;
}

// Map loaders are taken here only in free movement; on the grid CheckLoaders meets them before the
// step. A trigger may destroy other, so the Ref is tested before collectDrop gets it.
void PlayerMovement::OnTriggerEnter(engine::Collider& other) {
  PlayerController* p = Player();
  if (!p) return;
  engine::Ref<engine::Collider> keep(other);
  auto* trig = Find<IPlayerTriggerable>(other);
  if (!isGridMovement && trig && trig->IsMapLoader()) {
    trig->OnPlayerTriggered(*p);
  } else if (auto* portal = Find<IPortal>(other)) {
    if (auto* owner = dynamic_cast<engine::Component*>(portal);
        owner && owner->IsActiveAndEnabled())
      owner->StartCo(portal->OnPlayerTriggered(*p));
  } else if (trig && trig->IsLongGrass()) {
    if (GameController* gc = Controller()) ++gc->stepsSinceBattle;
    trig->OnPlayerTriggered(*p);
  } else if (trig && trig->IsMud()) {
    // Entering marks the player as the leaving clears it: the step path fires mud only once
    // a run, so a second visit would otherwise walk at full speed.
    trig->OnPlayerTriggered(*p);
  }
  if (keep) collectDrop(*keep);
}

// Mud alone has something to undo on leaving: the flag is cleared first, then the walking speed is
// set anew.
void PlayerMovement::OnTriggerExit(engine::Collider& other) {
  auto* trig = Find<IPlayerTriggerable>(other);
  if (!trig || !trig->IsMud()) return;
  if (Character* ch = Char()) {
    ch->isInMud = false;
    ch->SetWalkSpeed();
  }
}

}  // namespace game
