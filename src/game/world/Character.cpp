/*
 * Moves a figure over the tile grid in steps that run as coroutines. StartMove and MoveFreely
 * cancel the step in progress and start another; Move turns the figure, tries a ledge, tests the
 * path and then lets SlideCo carry it frame by frame. The steps share moveSpeed, isMoving,
 * runningStep_ and jumping_, so whatever ends a step early has to put these back, as CancelMove
 * does. HandleUpdate passes isMoving on to the animator.
 */
#include "game/world/Character.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tiles/Tilemap.h"
#include "game/core/Directions.h"
#include "game/core/Grid.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/Ledge.h"
#include "game/world/MapArea.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
  const engine::Vec2 d = to - from;
  const float length = d.Length();
  // Returning the target itself avoids overshoot and rounding. The zero test keeps the division
  // below valid even for a negative step.
  if (length <= maxStep || length == 0) return to;
  return from + d * (maxStep / length);
}

float Clamp1(float v) {
  return std::clamp(v, -1.f, 1.f);
}

}  // namespace

void Character::Awake() {
  SetPositionSnapToTile(gameObject().Position());
  // Kept as the base for GridStepSpeed and SetWalkSpeed, since moveSpeed itself changes during
  // play.
  origMoveSpeed = moveSpeed;
  heldMoveSpeed_ = moveSpeed;
}

CharacterAnimator* Character::animator() const {
  return gameObject().GetComponent<CharacterAnimator>();
}

PlayerController* Character::player() const {
  return gameObject().GetComponent<PlayerController>();
}

void Character::SetPositionSnapToTile(engine::Vec2 pos) {
  // Floor, unlike truncation, keeps negative positions in their own tile: 2.7 gives 2 and -0.3
  // gives -1, before the offset is added.
  gameObject().SetPosition({std::floor(pos.x) + offSet, std::floor(pos.y) + offSet});
}

void Character::StartMove(engine::Vec2 moveVec, MoveOver onMoveOver, bool checkColl, bool changeDir,
                          float speed) {
  // Cancelling first restores the normal speed, so the line that saves it below cannot pick up the
  // cut step's temporary one. The cut step's callback is not called.
  CancelMove();
  if (!gameObject().ActiveInHierarchy()) return;
  heldMoveSpeed_ = moveSpeed;
  moveCo = StartCo(Move(moveVec, std::move(onMoveOver), checkColl, changeDir, speed));
}

void Character::CancelMove() {
  // A jump always lands: cut short it would leave the figure off the grid in mid-air.
  if (!moveCo.IsRunning() || jumping_) return;
  StopCo(moveCo);
  // Cleared here so that the next Move is not turned away as a second step.
  runningStep_ = 0;
  EndSlide(heldMoveSpeed_);
}

// Moves towards target at moveSpeed a frame at a time (never past it) and lands exactly on it.
// Runs inside the step's own sequence: awaiting it starts it at once, in the same frame. A
// figure put elsewhere meanwhile (a teleport) ends its slide there instead of sliding back.
engine::Co Character::SlideCo(engine::Vec2 target) {
  engine::Vec2 at = gameObject().Position();
  while ((target - at).SqrLength() > FLT_EPSILON) {
    // The speed is read anew each frame, so a change in mid-slide takes effect. At speed 5 and
    // 0.02 s a frame, a step covers 0.1, and one tile takes about ten frames.
    const float step = moveSpeed * engine().time().deltaTime;
    at = MoveTowards(at, target, step);
    gameObject().SetPosition(at);
    co_await engine::WaitFrame();
    // This ends only the slide: the awaiting Move still restores the speed and calls its callback.
    if ((gameObject().Position() - at).SqrLength() > kMovedAwaySqr) co_return;
  }
  gameObject().SetPosition(target);
}

void Character::EndSlide(float rememberedSpeed) {
  isMoving = false;
  moveSpeed = rememberedSpeed;
  if (auto* anim = animator()) anim->nonMovingAnim = false;
}

// Applies only to a figure with a PlayerController; others are not stopped by object tiles.
// Without a current area or object map nothing blocks.
bool Character::PlayerBlockedByObjectTile(engine::Vec2 targetPos) const {
  PlayerController* p = player();
  if (!p) return false;
  MapArea* area = p->currentMapArea.Get();
  engine::Tilemap* objects = area ? area->objectMap.Get() : nullptr;
  return objects && objects->HasTile(Helpers::VecToVecInt2(targetPos));
}

bool Character::IsPathClear(engine::Vec2 targetPos) const {
  const GameLayers* layers = GameLayers::i;
  if (!layers) return true;
  const engine::Vec2 pos = gameObject().Position();
  const engine::Vec2 v = targetPos - pos;
  const engine::Vec2 dir = v.Normalized();
  engine::LayerMask mask =
      layers->solidObjectsLayer | layers->interactableLayer | layers->playerLayer;
  const CharacterAnimator* anim = animator();
  // Water blocks every figure that is not surfing, including one without an animator.
  if (!(anim && anim->isSurfing)) mask |= layers->waterLayer;
  if (PlayerBlockedByObjectTile(targetPos)) return false;
  // The box starts one unit ahead, clear of the figure's own tile, and the distance is shortened
  // to match. From (0,0) to (2,0) it is cast from (1,0) over a length of 1; a one-tile step has
  // length 0 and tests just the target.
  const engine::RaycastHit hit =
      engine().physics().BoxCast(pos + dir, {kPathBox, kPathBox}, dir, v.Length() - 1, mask);
  return !hit;
}

Ledge* Character::CheckForLedge(engine::Vec2 targetPos) const {
  const GameLayers* layers = GameLayers::i;
  if (!layers) return nullptr;
  engine::Collider* c =
      engine().physics().OverlapCircle(targetPos, kLedgeRadius, layers->ledgeLayer);
  return c ? c->gameObject().GetComponent<Ledge>() : nullptr;
}

engine::Co Character::Move(engine::Vec2 moveVec, MoveOver onMoveOver, bool checkColl,
                           bool changeDir, float speed) {
  if (runningStep_ != 0) co_return;  // one step at a time: a second would slide over the first
  StepGuard guard(*this);
  CharacterAnimator* anim = animator();
  if (anim) {
    anim->MoveX = Clamp1(moveVec.x);
    anim->MoveY = Clamp1(moveVec.y);
  }
  const engine::Vec2 start = gameObject().Position();
  const engine::Vec2 target = start + moveVec;
  const float remembered = moveSpeed;
  // A speed of 0 keeps the current one; any other value lasts for this step, so each way out below
  // has to restore the remembered speed.
  if (speed != 0) moveSpeed = speed;
  Ledge* ledge = CheckForLedge(target);
  if (anim) anim->currDir = Helpers::GetFacingDirection(start, target);
  // Asked before the path test, so a jump goes ahead whatever checkColl says or the path holds.
  if (ledge && ledge->TryToJump(*this, moveVec)) {
    moveSpeed = remembered;
    // While this is set, CancelMove leaves the step alone.
    jumping_ = true;
    co_await ledge->JumpCo(*this);
    jumping_ = false;
    co_return;
  }
  if (checkColl && !IsPathClear(target)) {
    moveSpeed = remembered;
    // Released before the callback, so that a step begun inside it is not refused as a second one.
    // A blocked step still reports that it is over, and isMoving was never set.
    guard.Release();
    if (onMoveOver) onMoveOver();
    co_return;
  }
  // Placed after the path test, which needs isSurfing to let water through. A surfer heading for a
  // spot without water stops surfing as the step starts, not on landing.
  if (anim && anim->isSurfing && GameLayers::i &&
      !engine().physics().OverlapCircle(target, kWaterRadius, GameLayers::i->waterLayer))
    anim->isSurfing = false;
  if (!changeDir && anim) anim->nonMovingAnim = true;
  if (PlayerController* p = player()) p->OnStepStarted(start, moveSpeed);
  isMoving = true;
  co_await SlideCo(target);
  isMoving = false;
  // Restored before the callback, or a step started there would remember this step's temporary
  // speed as the normal one.
  moveSpeed = remembered;
  guard.Release();
  if (onMoveOver) onMoveOver();
  if (auto* anim = animator()) anim->nonMovingAnim = false;
}

void Character::MoveFreely(engine::Vec2 targetPos, float speed, bool stopShortOfPlayer) {
  CancelMove();
  if (!gameObject().ActiveInHierarchy()) return;
  heldMoveSpeed_ = moveSpeed;
  moveCo = StartCo(MoveFreelyCo(targetPos, speed, stopShortOfPlayer));
}

// Slides straight to the target with no ledge, path or water test, so the caller must choose a
// suitable one.
engine::Co Character::MoveFreelyCo(engine::Vec2 targetPos, float speed, bool stopShortOfPlayer) {
  StepGuard guard(*this);
  CharacterAnimator* anim = animator();
  const engine::Vec2 pos = gameObject().Position();
  const FacingDirection dir = Helpers::GetFacingDirection(pos, targetPos);
  engine::Vec2 target = targetPos;
  if (anim) {
    anim->currDir = dir;
    const engine::Vec2 unit = Helpers::GetPosFacingDirection(dir, 1);
    anim->MoveX = Clamp1(unit.x);
    anim->MoveY = Clamp1(unit.y);
  }
  PlayerController* thePlayer = PlayerController::Instance;
  if (stopShortOfPlayer && thePlayer && dir == FacingDirection::Right) {
    const engine::Vec2 p = thePlayer->gameObject().Position();
    // Only a walk to the right along the player's row is shortened: from x = 2 to a target of 6 it
    // stops at 5.
    if (p.y == pos.y && p.x > pos.x) target.x -= 1;
  }
  const float remembered = moveSpeed;
  if (speed != 0) moveSpeed = speed;
  isMoving = true;
  co_await SlideCo(target);
  EndSlide(remembered);
}

void Character::HandleUpdate() {
  if (auto* anim = animator()) anim->IsMoving = isMoving;
}

// Each step waits for the one before. Path tests are off, though ledges still count. The list is
// taken by value so that it lives as long as the coroutine.
engine::Co Character::StartMovePatternCo(std::vector<engine::Vec2> moves) {
  for (engine::Vec2 step : moves) co_await Move(step, nullptr, false, true, 0);
}

float Character::GridStepSpeed() const {
  return origMoveSpeed * (isInMud ? 1 - kMudSlowing : 1.f);
}

void Character::SetWalkSpeed() {
  const float mud = isInMud ? kMudSlowing : 0.f;
  const float run = isRunning ? 0.5f : 0.f;
  // Worked out from the original speed, so repeated calls do not build up. Mud and running add
  // together: a base of 4 gives 6 when running on dry ground.
  moveSpeed = origMoveSpeed * (1 - mud + run);
}

void Character::LookTowards(engine::Vec2 targetPos) {
  const engine::Vec2 pos = gameObject().Position();
  const float dx = std::floor(targetPos.x) - std::floor(pos.x);
  const float dy = std::floor(targetPos.y) - std::floor(pos.y);
  // Only targets in the same row or column turn the figure. From (2.5, 3.5) towards (5.5, 3.5) dx
  // is 3, clamped to 1, and dy is 0.
  if (dx != 0 && dy != 0) return;
  if (auto* anim = animator()) {
    anim->MoveX = Clamp1(dx);
    anim->MoveY = Clamp1(dy);
  }
}

}  // namespace game
