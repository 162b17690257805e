/*
 * Chooses the sprite a walking figure shows each frame and plays the player's one-shot animations.
 * Update turns MoveX, MoveY and IsMoving into one of four direction loops and advances it, or
 * shows a surfing or hold frame instead. A one-shot is a sequence that sets nonMovingAnim, which
 * makes Update return early, steps through its frames in real time, then clears the flag and faces
 * the figure along currDir again. The loops keep their own frame lists, so a changed sprite list
 * reaches them only through RefreshWalkFrames or a new binding.
 */
#include "game/world/CharacterAnimator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

// Frames 0, 1, 2, 3, 2, 1, 0 of a pull, count times over, after a lone frame 0.
std::vector<int> PullOrder(int count) {
  // A count of 2 gives 1 + 2 * 7 = 15 entries; 0 leaves just the lone first frame.
  std::vector<int> order{0};
  for (int i = 0; i < count; ++i) order.insert(order.end(), {0, 1, 2, 3, 2, 1, 0});
  return order;
}

}  // namespace

engine::SpriteRenderer* CharacterAnimator::Renderer() const {
  return gameObject().GetComponent<engine::SpriteRenderer>();
}

void CharacterAnimator::OnEnable() {
  // Skipped once bound, so enabling the figure again doesn't replace a reflection given earlier
  // with null.
  if (!bound_) SetNewAnimator(nullptr);
}

void CharacterAnimator::SetNewAnimator(engine::SpriteRenderer* reflection) {
  bound_ = true;
  engine::SpriteRenderer* ren = Renderer();
  walkUp_ = SpriteAnimator(walkUpSprites, ren, kWalkFrameTime, reflection);
  walkDown_ = SpriteAnimator(walkDownSprites, ren, kWalkFrameTime, reflection);
  walkLeft_ = SpriteAnimator(walkLeftSprites, ren, kWalkFrameTime, reflection);
  walkRight_ = SpriteAnimator(walkRightSprites, ren, kWalkFrameTime, reflection);
  if (defaultDirection != FacingDirection::None && !isBattleMon)
    SetFacingDirection(defaultDirection);
  // Only a starting value, whatever the default direction: SelectLoop picks the matching loop on
  // the next animated Update.
  currAnim_ = &walkDown_;
}

void CharacterAnimator::RefreshWalkFrames() {
  const std::pair<SpriteAnimator*, const std::vector<std::string>*> loops[] = {
      {&walkUp_, &walkUpSprites},
      {&walkDown_, &walkDownSprites},
      {&walkLeft_, &walkLeftSprites},
      {&walkRight_, &walkRightSprites}};
  for (auto [loop, list] : loops) {
    // Assigned over the old names, with their room: a longer name later needs no more.
    loop->frames.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      loop->frames[i].reserve((*list)[i].capacity());
      loop->frames[i] = (*list)[i];
    }
    // The new list may be shorter than the old one, so a kept frame index could lie past its end.
    loop->currFrame = 0;
    loop->timer = 0;
  }
  currAnim_ = &walkDown_;
}

void CharacterAnimator::SetWalkFrameTime(float seconds) {
  // Changes the pace without touching frame or timer, so a loop goes on mid-stride. SetNewAnimator
  // puts kWalkFrameTime back.
  for (SpriteAnimator* a : {&walkUp_, &walkDown_, &walkLeft_, &walkRight_}) a->frameRate = seconds;
}

void CharacterAnimator::SetFacingDirection(FacingDirection dir) {
  // None takes Up's offset, yet currDir below still stores None.
  const engine::Vec2 offset =
      Helpers::GetPosFacingDirection(dir == FacingDirection::None ? FacingDirection::Up : dir, 1);
  MoveX = offset.x;
  MoveY = offset.y;
  currDir = dir;
  // For a figure with PlayerMovement, turning also cancels its move, including the turn made by
  // EndOneShot.
  if (auto* movement = gameObject().GetComponent<PlayerMovement>()) {
    movement->SetAnimMoveValue(true, MoveX);
    movement->SetAnimMoveValue(false, MoveY);
    movement->CancelMove();
  }
}

void CharacterAnimator::SetIdle() {
  // A zero direction matches no branch of SelectLoop, and nonMovingAnim keeps Update away, so the
  // sprite stays until the flag is cleared.
  MoveX = 0;
  MoveY = 0;
  IsMoving = false;
  nonMovingAnim = true;
}

void CharacterAnimator::HoldUpItem() {
  nonMovingAnim = true;
  if (auto* ren = Renderer()) ren->SetSprite(holdSprite);
}

void CharacterAnimator::ShowSurfFrame() {
  // Stays -1 unless an axis is exactly 1 or -1; ShowFrame then ignores it and the last sprite
  // remains. MoveX is tested first, so it wins on a diagonal.
  int frame = -1;
  if (MoveX == 1) {
    frame = 2;
  } else if (MoveX == -1) {
    frame = 3;
  } else if (MoveY == 1) {
    frame = 1;
  } else if (MoveY == -1) {
    frame = 0;
  }
  ShowFrame(surfSprites, frame);
}

void CharacterAnimator::SelectLoop() {
  if (MoveX == 1) {
    currAnim_ = &walkRight_;
  } else if (MoveX == -1) {
    currAnim_ = &walkLeft_;
  } else if (MoveY == 1) {
    currAnim_ = &walkUp_;
  } else if (MoveY == -1) {
    currAnim_ = &walkDown_;
  }
}

void CharacterAnimator::Update() {
  if (defaultDirection == FacingDirection::None || nonMovingAnim) return;
  SpriteAnimator* prev = currAnim_;
  const float dt = engine().time().deltaTime;
  if (isSurfing) {
    ShowSurfFrame();
  } else {
    SelectLoop();
    if (isJumping) {
      if (auto* ren = Renderer()) ren->SetSprite(holdSprite);
    } else if (IsMoving) {
      currAnim_->HandleUpdate(dt);
    } else if (canIdle) {
      currAnim_->HandleIdleUpdate(dt);
    } else {
      currAnim_->SetStartFrame();
    }
    // Start runs when the loop changes, as from walkRight_ to walkUp_, or when the figure starts
    // or stops moving. prev must therefore be taken before SelectLoop.
    if (currAnim_ != prev || IsMoving != wasMoving) currAnim_->Start();
  }
  wasMoving = IsMoving;
}

void CharacterAnimator::ShowFrame(const std::vector<std::string>& list, int index) {
  // A missing frame keeps the current sprite; the calling sequence still waits its time, so short
  // lists don't shorten an animation.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (auto* ren = Renderer()) ren->SetSprite(list[static_cast<size_t>(index)]);
}

FacingDirection CharacterAnimator::OneShotFacing() const {
  return playerFacing ? playerFacing() : currDir;
}

void CharacterAnimator::BeginOneShot() {
  // Must be paired with EndOneShot, or Update stays off.
  nonMovingAnim = true;
  if (auto* movement = gameObject().GetComponent<PlayerMovement>())
    movement->freeAnim.enabled = false;
}

void CharacterAnimator::EndOneShot() {
  nonMovingAnim = false;
  if (auto* movement = gameObject().GetComponent<PlayerMovement>())
    movement->freeAnim.enabled = !movement->isGridMovement;
  SetFacingDirection(currDir);
}

engine::Co CharacterAnimator::ShowFramesCo(std::vector<std::string> list, std::vector<int> order) {
  // Both lists are taken by value and live in the sequence, so the caller's may change or go away
  // during the waits.
  for (int index : order) {
    ShowFrame(list, index);
    co_await engine::WaitRealSeconds(kOneShotFrameTime);
  }
}

engine::Co CharacterAnimator::PickupAnim(int pullCount) {
  BeginOneShot();
  const std::vector<std::string>* list = &pickupDown;
  switch (OneShotFacing()) {
    case FacingDirection::Up:
      list = &pickupUp;
      break;
    case FacingDirection::Left:
      list = &pickupLeft;
      break;
    case FacingDirection::Right:
      list = &pickupRight;
      break;
    default:
      break;
  }
  co_await ShowFramesCo(*list, PullOrder(pullCount));
  EndOneShot();
}

engine::Co CharacterAnimator::JumpAnim(int count) {
  BeginOneShot();
  co_await ShowFramesCo(jumpingSprites, PullOrder(count));
  EndOneShot();
}

engine::Co CharacterAnimator::AccessDeviceAnim(int count) {
  BeginOneShot();
  // Frame 0 comes twice, holding it for 0.2 s. With four sprites and a count of 2 the order is 0,
  // 0, 1, 2, 3, 1, 2, 3, 1, 2, 3.
  std::vector<int> order{0};
  for (int i = 0; i < static_cast<int>(accessDeviceSprites.size()); ++i) order.push_back(i);
  for (int i = 0; i < count; ++i) order.insert(order.end(), {1, 2, 3});
  co_await ShowFramesCo(accessDeviceSprites, order);
  EndOneShot();
}

engine::Co CharacterAnimator::UseToolAnim(int toolType) {
  BeginOneShot();
  const FacingDirection facing = OneShotFacing();
  const bool side = facing == FacingDirection::Left || facing == FacingDirection::Right;
  const bool flipped = facing == FacingDirection::Left;
  // Left shares the side frames with right, mirrored through flipX.
  const std::vector<std::string>& list = side                            ? toolSide
                                         : facing == FacingDirection::Up ? toolUp
                                                                         : toolDown;
  engine::SpriteRenderer* ren = Renderer();
  if (ren) ren->flipX = flipped;
  showToolImage(true);
  constexpr float kLong = 0.25f;
  constexpr float kShort = 0.05f;
  for (int frame = 0; frame < 5; ++frame) {
    ShowFrame(list, frame);
    setToolAnimPos(toolType, frame, flipped);
    float wait = kShort;
    // The long frame is the second one sideways and the first one otherwise; both ways take 0.25 +
    // 4 * 0.05 = 0.45 s.
    if (frame == 0) wait = side ? kShort : kLong;
    if (frame == 1) wait = side ? kLong : kShort;
    co_await engine::WaitRealSeconds(wait);
  }
  showToolImage(false);
  if (auto* r = Renderer()) r->flipX = false;
  EndOneShot();
}

engine::Co CharacterAnimator::WatereringAnim(int wateringCanType) {
  const FacingDirection facing = OneShotFacing();
  if (facing != FacingDirection::Left && facing != FacingDirection::Right) {
    // UseToolAnim makes its own begin and end calls, so this branch leaves before BeginOneShot.
    co_await UseToolAnim(wateringCanType);
    co_return;
  }
  BeginOneShot();
  const bool flipped = facing == FacingDirection::Left;
  if (auto* ren = Renderer()) ren->flipX = flipped;
  showToolImage(true);
  constexpr int kFrames[] = {2, 3, 4, 3};
  constexpr float kWaits[] = {0.1f, 0.1f, 0.3f, 0.1f};
  for (int i = 0; i < 4; ++i) {
    ShowFrame(toolSide, kFrames[i]);
    // Gets the step 0 to 3, not the sprite index shown from kFrames.
    setToolAnimPos(wateringCanType, i, flipped);
    co_await engine::WaitRealSeconds(kWaits[i]);
  }
  showToolImage(false);
  if (auto* r = Renderer()) r->flipX = false;
  EndOneShot();
}

}  // namespace game
