#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/skills/FishingReel.h"

namespace engine {
class GameObject;
class JsonWriter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FishItem;
class GameController;
class Inventory;
class InventoryUI;
class ItemBase;
class PlayerController;

enum class FishingPhase { Idle, ChoosingBait, Casting, Waiting, Hooked, Landing, Finishing };

// The fishing mini-game, a mode of its own from the water's edge: the bait list, the cast,
// the bite, the reel against the line's strain on the fixed step, and what comes of it.
class FishingGame : public engine::Component {
 public:
  static constexpr int kCastCells = 4;
  static constexpr float kCastTime = 0.75f;
  static constexpr float kLandTime = 1.f;
  static constexpr float kCamTime = 0.5f;
  static constexpr int kZoomSteps = -1;  // closer in while fishing
  static constexpr const char* kNoRoom = "No room in inventory for more fish.";
  static constexpr const char* kNoBait = "You don't have any bait...";
  static constexpr const char* kNoFish = "I don't think there are any fish here";
  // Float pictures: held, floating, pulled under.
  static constexpr const char* kBobbleSprites[3] = {"bobber_0", "bobber_0", "bobber_1"};
  static constexpr const char* kSplash = "splash";
  static constexpr const char* kShadow = "shadow_small";
  // Sounds of the sound list (sounds.json).
  // The buttons' inset from the sides (x), the top (y) and the bottom (z), reference pixels.
  struct Inset {
    float x, y, z;
  };
  static constexpr Inset kButtonInset{8, 36, 40};
  // The watch's clock and energy bar sit at the top of its face: a top button goes below them.
  static constexpr Inset kWatchButtonInset{8, 64, 40};
  static constexpr int kCastSound = 12, kBiteSound = 13, kLandSound = 20;

  // Set up by the install.
  engine::Ref<PlayerController> player;
  engine::Ref<Inventory> bag;
  engine::Ref<InventoryUI> baitMenu;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::GameObject> bobble, fishShadow, fishImg, ripple;
  // The on-screen pull button and the two sideways ones (0 left or up, 1 right or down).
  engine::Ref<engine::GameObject> lineButton;
  std::array<engine::Ref<engine::GameObject>, 2> slideButtons;
  std::vector<const FishItem*> pondFish, riverFish, oceanFish;

  FishingReel reel;
  FishingPhase phase = FishingPhase::Idle;
  int water = 0;  // the fish area type fished in
  const ItemBase* currBait = nullptr;
  const FishItem* fishToCatch = nullptr;
  FacingDirection dir = FacingDirection::Down;
  bool canPull = false;

  // The water's way in: the bag's room, the bait and the water checked, their messages.
  engine::Co FishAt(int fishAreaType, bool canFishHere);
  const FishItem* GetFishType();
  int BaitCount() const;

  // The controls, as the on-screen buttons and the keys call them.
  void PullLineButtonDown();
  void PullLineButtonUp();
  void LDButtonPressed(bool down);
  void RUButtonPressed(bool down);

  // Any of the attempt's own sequences still running (none once an attempt has ended).
  bool SequencesRunning() const {
    return attemptCo_.IsRunning() || fishTugCo_.IsRunning() || outcomeCo_.IsRunning();
  }

  void Update() override;
  void OnDestroy() override;
  // `fishing`: null when idle.
  void WriteDump(engine::JsonWriter& w) const;

  static engine::Vec2 CastDir(FacingDirection d);

 private:
  engine::Co StartFishing();
  engine::Co Cast();
  engine::Co WaitFishTug();
  engine::Co CaughtFishCo(bool didCatch);
  engine::Co BrokeLineCo();
  engine::Co Finish(bool didCatch);
  void Outcome(FishReelOutcome outcome);
  void ReadKeys();
  void ShowBobble(int sprite);
  void PlaceBobble();
  void ZoomCamera(int steps);
  void FollowPlayer(bool follow);
  void HideEffects();
  void HideWorldButtons();
  // The player's fishing pose frame (0 cast, 1 reeling, 2 holding) for the cast's direction;
  // the walk animation stays frozen until the attempt ends.
  void ShowPose(int frame);
  void NamePoses();
  void EndPose();
  // Shown while the reel takes the controls, placed for the cast's direction.
  void ShowButtons(bool on);
  void PlaySound(int index);
  GameController* Controller() const;
  int FishingLevel() const;
  int RodLevel() const;

  std::array<std::string, 3> poseSprites_;
  engine::SeqHandle attemptCo_{};
  engine::SeqHandle fishTugCo_{};
  engine::SeqHandle outcomeCo_{};
};

const char* FishingPhaseName(FishingPhase phase);

}  // namespace game
