/*
 * Seats the player on a chair and gets them up again. CanInteract decides by the player's side of
 * the seat and stores the answer that Interact relies on, so it has to run first. Interact then
 * picks SitDownCo or StandUpCo by isSitting; each slides the player while LeaveSeat plays the
 * frames alongside. SetInChair sets up the seated state at once, without slide or frames.
 */
#include "game/world/Sit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"
#include "game/world/SeatSlide.h"

namespace game {

namespace {

constexpr float kSlide = 0.3f;
constexpr float kSeatFrameTime = 0.1f;

}  // namespace

bool Sit::CanInteract() {
  const PlayerController* p = PlayerController::Instance;
  // A seated player may always use the seat, or there would be no way to get up.
  if (isSitting) return canInteract = true;
  if (!p) return canInteract = false;
  const engine::Vec2 me = p->gameObject().Position();
  const engine::Vec2 at = gameObject().Position();
  if (isHorizontal) {
    canInteract = me.y < at.y;
  } else {
    // A side seat is used from its own side only: with isLeft and the seat at x = 5, a player at x
    // = 4 may sit and one at x = 6 may not.
    canInteract = me.x != at.x && (isLeft ? me.x < at.x : me.x > at.x);
  }
  return canInteract;
}

engine::Co Sit::Interact() {
  PlayerController* p = PlayerController::Instance;
  if (!p || !canInteract) co_return;
  if (isSitting) {
    co_await StandUpCo(*p);
  } else {
    co_await SitDownCo(*p);
  }
}

engine::Co Sit::SitDownCo(PlayerController& p) {
  engine::Ref<PlayerController> player(p);
  isSitting = true;
  EnterSeatMode();
  FreezePlayerWalk(p, true);
  SetPlayerSortingLayer(p, "FrontDecos");
  // Taken before the slide starts, as StandUpCo brings the player back to this spot.
  prevPos = p.gameObject().Position();
  StartCo(LeaveSeat(false));
  co_await SeatSlide(engine::Ref<engine::GameObject>(p.gameObject()), gameObject().Position(),
                     kSlide);
  if (!player) co_return;
  // Set only after the slide, so the back action of EnterSeatMode does nothing while the player is
  // still sitting down.
  p.isOnInteraction = true;
  p.interactObj = engine::Ref<engine::GameObject>(gameObject());
}

engine::Co Sit::StandUpCo(PlayerController& p) {
  engine::Ref<PlayerController> player(p);
  isSitting = false;
  // Cleared before the slide, so back can't trigger the seat again while the player is getting up.
  p.isOnInteraction = false;
  StartCo(LeaveSeat(true));
  co_await SeatSlide(engine::Ref<engine::GameObject>(p.gameObject()), prevPos, kSlide);
  if (!player) co_return;
  if (auto* ren = p.gameObject().GetComponent<engine::SpriteRenderer>()) ren->flipX = false;
  SetPlayerSortingLayer(p, "Player");
  if (GameController* gc = GameController::Instance) gc->LeaveMode(this);
  FreezePlayerWalk(p, false);
}

engine::Co Sit::LeaveSeat(bool sitting) {
  if (isAbove) co_return;
  PlayerController* p = PlayerController::Instance;
  PlayerVitals* v = p ? p->vitals() : nullptr;
  if (!v) co_return;
  engine::Ref<PlayerVitals> vitals(*v);
  const char* list = isHorizontal ? "sitDown" : "sitSide";
  const bool mirrored = !isHorizontal && !isLeft;
  for (int k = 0; k < 4; ++k) {
    // Here true means getting up, with frames 3, 2, 1, 0, and false sitting down, with 0, 1, 2, 3.
    // At 0.1 s each, the last one appears after 0.3 s, the length of the slide.
    vitals->ShowHeroFrame(list, sitting ? 3 - k : k, mirrored);
    co_await engine::WaitRealSeconds(kSeatFrameTime);
    if (!vitals) co_return;
  }
  if (sitting && isHorizontal) {
    if (CharacterAnimator* anim = vitals->gameObject().GetComponent<CharacterAnimator>())
      anim->SetFacingDirection(FacingDirection::Up);
  }
}

// Back gets up from the seat, as the use key does.
void Sit::EnterSeatMode() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  gc->EnterMode(GameState::Dialog, this, [](const ModeActions& pressed) {
    PlayerController* p = PlayerController::Instance;
    if (pressed.back && p && p->isOnInteraction) p->InteractButton();
  });
}

void Sit::SetInChair() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  isSitting = true;
  canInteract = true;
  const engine::Vec2 at = gameObject().Position();
  if (isHorizontal) {
    // No walk to the seat gave a place to return to, so one is made up on the side CanInteract
    // accepts: a horizontal seat at (5, 3) gives (5, 2), a left one (4, 3).
    prevPos = at + engine::Vec2{0, -1};
  } else {
    prevPos = at + engine::Vec2{isLeft ? -1.f : 1.f, 0};
  }
  // Frame 3 is the pose in which sitting down ends.
  if (PlayerVitals* v = p->vitals())
    v->ShowHeroFrame(isHorizontal ? "sitDown" : "sitSide", 3, !isHorizontal && !isLeft);
  SetPlayerSortingLayer(*p, "FrontDecos");
  FreezePlayerWalk(*p, true);
  EnterSeatMode();
  p->interactObj = engine::Ref<engine::GameObject>(gameObject());
  p->isOnInteraction = true;
}

}  // namespace game
