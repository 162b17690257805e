#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/core/Hook.h"
#include "game/presentation/SpriteAnimator.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Draws a walking figure from its sprite lists: a walking loop per direction while it
// moves, an idle loop or a still frame while it stands, surfing frames, and the player's
// one-shot animations. Movement writes MoveX/MoveY (the direction shown) and IsMoving.
class CharacterAnimator : public engine::Component {
 public:
  static constexpr float kWalkFrameTime = 0.16f;
  static constexpr float kRunFrameTime = 0.08f;
  static constexpr float kOneShotFrameTime = 0.1f;

  FacingDirection defaultDirection = FacingDirection::Down;  // None: never animated here
  FacingDirection currDir = FacingDirection::Down;
  std::vector<std::string> walkUpSprites, walkDownSprites, walkLeftSprites, walkRightSprites;
  std::vector<std::string> surfSprites;  // 0 down, 1 up, 2 right, 3 left
  std::string holdSprite;
  std::vector<std::string> accessDeviceSprites, jumpingSprites;
  // The hero's one-shot lists (player only).
  std::vector<std::string> pickupUp, pickupDown, pickupLeft, pickupRight;
  std::vector<std::string> toolUp, toolDown, toolSide;

  float MoveX = 0;
  float MoveY = -1;
  bool isBattleMon = false;
  bool canIdle = false;
  bool IsMoving = false;
  bool wasMoving = false;
  bool isJumping = false;
  bool isSurfing = false;
  bool nonMovingAnim = false;

  // The tool image of the tool manager: shown/hidden, and placed per frame with
  // (tool type, frame, mirrored).
  Hook<void(bool)> showToolImage;
  Hook<void(int, int, bool)> setToolAnimPos;
  // The facing used for the player's one-shots (the turn lock counts); unset: currDir.
  Hook<FacingDirection()> playerFacing;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("showToolImage", showToolImage);
    v("setToolAnimPos", setToolAnimPos);
    v("playerFacing", playerFacing);
  }

  void OnEnable() override;
  void Update() override;

  void SetNewAnimator(engine::SpriteRenderer* reflection);
  void SetFacingDirection(FacingDirection dir);
  void SetIdle();
  void HoldUpItem();
  void StopMoving() {}
  // The walking loops take the frame lists as they are now (a figure shown as another).
  void RefreshWalkFrames();
  // Frame time of the four walking loops.
  void SetWalkFrameTime(float seconds);

  engine::Co AccessDeviceAnim(int count);
  engine::Co UseToolAnim(int toolType);
  engine::Co WatereringAnim(int wateringCanType);
  engine::Co JumpAnim(int count);
  engine::Co PickupAnim(int pullCount);

  const SpriteAnimator* currAnim() const { return currAnim_; }

 private:
  engine::SpriteRenderer* Renderer() const;
  void ShowSurfFrame();
  void SelectLoop();
  void BeginOneShot();
  void EndOneShot();
  void ShowFrame(const std::vector<std::string>& list, int index);
  engine::Co ShowFramesCo(std::vector<std::string> list, std::vector<int> order);
  FacingDirection OneShotFacing() const;

  SpriteAnimator walkUp_, walkDown_, walkLeft_, walkRight_;
  SpriteAnimator* currAnim_ = &walkDown_;
  bool bound_ = false;
};

}  // namespace game
