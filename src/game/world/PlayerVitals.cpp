/*
 * Changes the player's energy and plays what follows from it on the hero's sprite. ModifyEnergy
 * clamps and announces a change; UseEnergy goes through it, then shows the tired emoji, starts the
 * yawn or asks the controller for the pass-out. The yawn and the faint are coroutines that draw
 * single frames, so both freeze the walk animation before their frames and release it at the end.
 * The faint stops a yawn still running.
 */
#include "game/world/PlayerVitals.h"

#include "engine/Engine.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

// The result points into the passed PlayerAnims and lasts only as long as it does; an unknown list
// name gives null, and ShowHeroFrame then draws nothing.
const std::vector<std::string>* ListOf(const PlayerAnims& a, const std::string& list) {
  if (list == "sleep") return &a.sleep;
  if (list == "yawn") return &a.yawn;
  if (list == "death") return &a.death;
  if (list == "sitDown") return &a.sitDown;
  if (list == "sitSide") return &a.sitSide;
  return nullptr;
}

}  // namespace

PlayerController* PlayerVitals::player() const {
  return gameObject().GetComponent<PlayerController>();
}

GameController* PlayerVitals::controller() const {
  return GameController::Instance;
}

engine::SpriteRenderer* PlayerVitals::renderer() const {
  return gameObject().GetComponent<engine::SpriteRenderer>();
}

void PlayerVitals::ModifyEnergy(float amt, bool isSmooth) {
  PlayerController* p = player();
  if (!p) return;
  p->energy = EnergyRules::Clamp(p->energy + amt);
  // Listeners get the clamped value, even when the clamp left the energy unchanged.
  OnEnergyChanged.Invoke(p->energy, isSmooth);
}

void PlayerVitals::UseEnergy(int amt) {
  PlayerController* p = player();
  if (!p) return;
  // Worked out before ModifyEnergy, because the marks are judged against the energy held before
  // the spend.
  const EnergyRules::Spend spend = EnergyRules::Use(p->energy, amt);
  ModifyEnergy(-static_cast<float>(amt), true);
  if (spend.tired) {
    ShowEmoji(kTiredEmoji);
    OnTired.Invoke();
  }
  if (spend.yawn) StartYawn();
  if (spend.passOut) {
    if (GameController* gc = controller()) gc->StartDeathCo();
  }
}

void PlayerVitals::CheckTimeAndEnergy() {
  PlayerController* p = player();
  if (!p) return;
  if (p->isLayingDown && !p->isAsleep) {
    // Set here so that later ticks of the same sleep don't draw the frame again.
    p->isAsleep = true;
    ShowHeroFrame("sleep", 4);
    ShowSleepZs(true);
  }
  if (p->energy > EnergyRules::kTired) return;
  Character* ch = p->character();
  if (!ch || !ch->isRunning) return;
  // Tiredness ends a run: the character, the grid speed and the free-movement animation go back to
  // walking together, so none keeps the running pace.
  ch->isRunning = false;
  ch->SetWalkSpeed();
  if (PlayerMovement* m = p->movement()) {
    m->currWalkSpeed = m->walkSpeed;
    m->freeAnim.speed = 1;
    m->SetWalkingAnimSpeed(true);
  }
}

void PlayerVitals::ResetVitals() {
  PlayerController* p = player();
  if (!p) return;
  p->energy = EnergyRules::kMax;
  OnEnergyChanged.Invoke(p->energy, false);
}

void PlayerVitals::EatItem(int itemEnergy) {
  ModifyEnergy(static_cast<float>(itemEnergy), true);
}

bool PlayerVitals::IsTired() const {
  const PlayerController* p = player();
  return p && p->energy <= EnergyRules::kTired;
}

void PlayerVitals::ShowEmoji(const std::string& name) {
  engine::GameObject* e = emoji.Get();
  if (!e) return;
  e->SetActive(true);
  ShowEmojiFrames(*e, name);
  // The old timer would hide the new emoji too early: shown at 0 s and again at 1 s, it stays
  // until 2.5 s, not 1.5 s.
  if (emojiCo_.IsRunning()) StopCo(emojiCo_);
  emojiCo_ = StartCo(EmojiCo());
}

// The emoji's atlas animation plays when the art has it, else its first frame stands still.
void PlayerVitals::ShowEmojiFrames(engine::GameObject& e, const std::string& name) {
  auto* player = e.GetComponent<engine::AnimationPlayer>();
  if (player && !player->HasClip(name) && engine().render().sprites().FindAnimation(name))
    player->AddClipFromCatalog(name, name);
  if (player && player->HasClip(name)) {
    player->Play(name, true);
    return;
  }
  if (auto* ren = e.GetComponent<engine::SpriteRenderer>()) ren->SetSprite(name + "_0");
}

engine::Co PlayerVitals::EmojiCo() {
  co_await engine::WaitRealSeconds(kEmojiSeconds);
  if (engine::GameObject* e = emoji.Get()) e->SetActive(false);
}

void PlayerVitals::ShowSleepZs(bool shown) {
  if (engine::GameObject* z = sleepZs.Get()) z->SetActive(shown);
}

void PlayerVitals::ShowHeroFrame(const std::string& list, int index, bool mirrored) {
  const PlayerController* p = player();
  const PlayerAnims* anims = p ? p->CurrentAnims() : nullptr;
  const std::vector<std::string>* frames = anims ? ListOf(*anims, list) : nullptr;
  engine::SpriteRenderer* ren = renderer();
  // An unknown list or an index outside it leaves the current sprite and flip as they are.
  if (!frames || !ren || index < 0 || index >= static_cast<int>(frames->size())) return;
  ren->SetSprite((*frames)[static_cast<size_t>(index)]);
  // Set on each draw, so an unmirrored frame also clears the flip left by a mirrored one.
  ren->flipX = mirrored;
}

void PlayerVitals::FreezeWalk(bool frozen) {
  PlayerController* p = player();
  CharacterAnimator* anim = p ? p->animator() : nullptr;
  if (!anim) return;
  anim->nonMovingAnim = frozen;
  // A thaw turns the free-movement animator back on only in free movement; in grid movement it
  // stays off.
  if (PlayerMovement* m = p->movement()) m->freeAnim.enabled = !frozen && !m->isGridMovement;
}

void PlayerVitals::StartYawn() {
  if (yawnCo_.IsRunning()) return;
  OnYawn.Invoke();
  yawnCo_ = StartCo(YawnCo());
}

engine::Co PlayerVitals::YawnCo() {
  PlayerController* p = player();
  CharacterAnimator* anim = p ? p->animator() : nullptr;
  if (!anim) co_return;
  // Waits out a freeze that is already in place, since the FreezeWalk(false) below would otherwise
  // end it. IsYawning is already true during this wait.
  co_await engine::WaitWhile([anim] { return anim->nonMovingAnim; });
  GameController* gc = controller();
  if (gc) gc->EnterMode(GameState::Dialog, this);
  FreezeWalk(true);
  anim->SetFacingDirection(FacingDirection::Down);
  ShowEmoji(kTiredEmoji);
  co_await engine::WaitSeconds(1);
  static constexpr float kHolds[] = {0.2f, 1.f, 0.3f, 1.5f};
  // The four frames take 0.2 + 1 + 0.3 + 1.5 = 3 s, after the 1 s spent facing down under the
  // emoji.
  for (int i = 0; i < 4; ++i) {
    ShowHeroFrame("yawn", i);
    co_await engine::WaitSeconds(kHolds[i]);
  }
  FreezeWalk(false);
  anim->SetFacingDirection(FacingDirection::Down);
  // A battle, a cutscene or the pass-out that began meanwhile stays on top.
  if ((gc = controller())) gc->LeaveMode(this);
}

engine::Co PlayerVitals::DeathCo() {
  // Left running, the yawn would draw its frames over the faint and release the walk freeze
  // midway.
  if (yawnCo_.IsRunning()) StopCo(yawnCo_);
  GameController* gc = controller();
  // The pass-out around it holds the world; a yawn cut short gives its mode back.
  if (gc && gc->modes().Holds(this)) gc->LeaveMode(this);
  if (PlayerController* p = player()) {
    if (Character* ch = p->character()) ch->CancelMove();
    if (PlayerMovement* m = p->movement()) m->CancelMove();
  }
  FreezeWalk(true);
  ShowHeroFrame("death", 0);
  ShowEmoji(kExclaimEmoji);
  co_await engine::WaitRealSeconds(0.5f);
  ShowHeroFrame("death", 1);
  co_await engine::WaitRealSeconds(0.1f);
  ShowHeroFrame("death", 2);
  co_await engine::WaitRealSeconds(1);
  ShowHeroFrame("death", 3);
  // The last death frame stays up through the fade; the walk animation is released only after it.
  if (gc) co_await gc->FadeCo(true);
  FreezeWalk(false);
}

}  // namespace game
