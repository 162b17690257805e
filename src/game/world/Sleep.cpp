/*
 * Runs the player's way into and out of a bed as coroutines, and restores a player who was loaded
 * while lying in one. Using the bed slides the player in, plays the frames, records the spawn
 * point and opens the sleep menu; using it again, directly or through Back, reverses the slide and
 * the frames. The flag isInBed decides which way a use goes, and prevX is kept for the way out.
 * The bed's game mode and the held clock start on entry and are both ended by GetOutCo.
 */
#include "game/world/Sleep.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/world/PlayerVitals.h"
#include "game/world/SeatSlide.h"

namespace game {

namespace {

constexpr float kSlideIn = 0.3f;
constexpr float kSlideOut = 0.4f;
constexpr float kBedFrameTime = 0.1f;
constexpr float kMenuDelay = 1.f;
constexpr float kSideCheckRadius = 0.2f;

}  // namespace

bool Sleep::CanInteract() {
  const PlayerController* p = PlayerController::Instance;
  // The row test compares floats exactly: a player at y 4.5 can use a bed at y 4.5, one at 4.4
  // can't. Once in bed the position no longer matters.
  canInteract = isInBed || (p && p->gameObject().Position().y == gameObject().Position().y);
  return canInteract;
}

engine::Co Sleep::Interact() {
  PlayerController* p = PlayerController::Instance;
  if (!p) co_return;
  if (!isInBed) {
    co_await GetInCo(*p);
    co_return;
  }
  // The menu's own buttons answer while it is open; the bed waits for it to close.
  GameController* gc = GameController::Instance;
  if (gc && gc->hooks.sleep.isSleepMenuOpen()) co_return;
  co_await GetOutCo(*p);
}

engine::Co Sleep::GetInCo(PlayerController& p) {
  // A wait can outlast the player, so a Ref is kept and tested before p is touched again.
  engine::Ref<PlayerController> player(p);
  // The bed holds the world (and its menu, a nap) until the player gets out.
  EnterBedMode();
  isInBed = true;
  FreezePlayerWalk(p, true);
  SetPlayerSortingLayer(p, "FrontDecos");
  const engine::Vec2 at = p.gameObject().Position();
  prevX = at.x;
  // A player at x 3.5 beside a bed at 4.5 gets isRight true and slides to 4.5; prevX keeps 3.5 for
  // GetOutCo.
  isRight = at.x < gameObject().Position().x;
  co_await SeatSlide(engine::Ref<engine::GameObject>(p.gameObject()),
                     {at.x + (isRight ? 1.f : -1.f), at.y}, kSlideIn);
  if (!player) co_return;
  p.isLayingDown = true;
  p.isAsleep = false;
  co_await JumpInBedCo(false);
  if (!player) co_return;
  SetSpawnPoint(p);
  co_await engine::WaitRealSeconds(kMenuDelay);
  GameController* gc = GameController::Instance;
  // The player may have got up during the delay, and the menu must not open then.
  if (!gc || !isInBed) co_return;
  gc->hooks.gameWindow.showTopButton(true);
  gc->hooks.gameWindow.showInteractButton(true);
  gc->hooks.sleep.setUpSleepMenu();
}

engine::Co Sleep::GetOutCo(PlayerController& p) {
  engine::Ref<PlayerController> player(p);
  // Cleared first, so BackPressed ignores a second Back while the player is still sliding out.
  isInBed = false;
  co_await SeatSlide(engine::Ref<engine::GameObject>(p.gameObject()),
                     {prevX, p.gameObject().Position().y}, kSlideOut);
  if (!player) co_return;
  p.isLayingDown = false;
  p.isAsleep = false;
  if (PlayerVitals* v = p.vitals()) v->ShowSleepZs(false);
  co_await JumpInBedCo(true);
  if (!player) co_return;
  if (CharacterAnimator* anim = p.animator()) anim->SetFacingDirection(FacingDirection::Down);
  SetPlayerSortingLayer(p, "Player");
  FreezePlayerWalk(p, false);
  if (GameController* gc = GameController::Instance) {
    gc->days().HoldClock(false);
    gc->LeaveMode(this);
  }
}

// Here isAsleep picks a direction: false plays frames 0 to 3 for getting in, true plays 3 back to
// 0 for getting up. Without vitals it ends at once and the caller goes on.
engine::Co Sleep::JumpInBedCo(bool isAsleep) {
  PlayerController* p = PlayerController::Instance;
  PlayerVitals* v = p ? p->vitals() : nullptr;
  if (!v) co_return;
  engine::Ref<PlayerVitals> vitals(*v);
  // Mirrored when the player came in from the right.
  const bool mirrored = !isRight;
  if (!isAsleep) {
    for (int i = 0; i < 3; ++i) {
      vitals->ShowHeroFrame("sleep", i, mirrored);
      co_await engine::WaitRealSeconds(kBedFrameTime);
      if (!vitals) co_return;
    }
    vitals->ShowHeroFrame("sleep", 3, mirrored);
    co_return;
  }
  for (int i = 3; i >= 0; --i) {
    vitals->ShowHeroFrame("sleep", i, mirrored);
    co_await engine::WaitRealSeconds(kBedFrameTime);
    if (!vitals) co_return;
  }
  // Clears the mirroring of the bed frames so it doesn't carry over to the sprites shown next.
  if (auto* ren = vitals->gameObject().GetComponent<engine::SpriteRenderer>()) ren->flipX = false;
}

// "SpawnPOS" is the bed's place ("x,y"), "SpawnMap" the map it stands on.
void Sleep::SetSpawnPoint(PlayerController& p) {
  GameController* gc = GameController::Instance;
  p.spawnMap = p.currMapID;
  p.spawnPos = p.movement() ? p.movement()->GetPlayerPosString() : std::string();
  if (!gc) return;
  gc->hooks.ui.localMessage(kSpawnSetText);
  gc->hooks.saveLoad.setString(StoreKeys::kSpawnPos, p.spawnPos);
  // An integer, as the pass-out reads it: a text here sent every waking to map 0.
  gc->hooks.saveLoad.setInt(StoreKeys::kSpawnMap, p.spawnMap);
}

void Sleep::EnterBedMode() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  // The mode's callback may outlive the bed, so it holds a Ref and not a bare this.
  engine::Ref<Sleep> self(*this);
  gc->EnterMode(GameState::Dialog, this, [self](const ModeActions& pressed) {
    if (self && pressed.back) self->BackPressed();
  });
  gc->days().HoldClock(true);
}

// Not while the screen is dark: a sleep under way ends in bed.
void Sleep::BackPressed() {
  GameController* gc = GameController::Instance;
  PlayerController* p = PlayerController::Instance;
  if (!gc || !p || !isInBed) return;
  if (const Fader* f = gc->fader.Get(); f && f->alpha() > 0) return;
  // Interact does nothing while the menu is open, so it has to be closed before the use is passed
  // on.
  if (gc->hooks.sleep.isSleepMenuOpen()) gc->hooks.sleep.showSleepMenu(false);
  p->InteractButton();
}

void Sleep::SetInBed() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  const engine::Vec2 at = p->gameObject().Position();
  // The way out is a step left if something solid lies to the right, else a step right: from x 4.5
  // that is 3.5 or 5.5. Without GameLayers the right counts as free.
  const bool wallRight =
      GameLayers::i && engine().physics().OverlapCircle(at + engine::Vec2{1, 0}, kSideCheckRadius,
                                                        GameLayers::i->ColliderLayers());
  isRight = !wallRight;
  prevX = wallRight ? at.x - 1 : at.x + 1;
  isInBed = true;
  canInteract = true;
  FreezePlayerWalk(*p, true);
  EnterBedMode();
  p->isLayingDown = true;
  p->isAsleep = true;
  SetPlayerSortingLayer(*p, "FrontDecos");
  if (PlayerVitals* v = p->vitals()) {
    v->ShowHeroFrame("sleep", 4, !isRight);
    v->ShowSleepZs(true);
  }
  p->interactObj = engine::Ref<engine::GameObject>(gameObject());
}

}  // namespace game
