#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/farm/FarmData.h"
#include "game/world/Interactable.h"

namespace engine {
class BoxCollider;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BuildItem;

// A placed piece of the farm: a fence, gate, path, lamp, chest, scarecrow, bench, sign or
// trough. Fences and paths join same-kind neighbours by their rule set, gates join fences and
// open and close when used; one hammer hit takes any piece back, three times in four as its
// build item.
class Buildable : public engine::Component, public Interactable {
 public:
  static constexpr float kFindRadius = 0.3f;
  static constexpr int kRefundBelow = 75;  // a draw 0..99 under this gives the item back
  static constexpr int kGateSound = 3;
  static constexpr int kBreakSound = 1;
  static constexpr int kPlaceSound = 17;  // a piece set down from the bag

  const BuildableTemplate* kind = nullptr;
  const BuildItem* buildItem = nullptr;
  ToolType toolNeeded = ToolType::Hammer;
  int uniqueInt = 0;
  bool isDestroyed = false;
  bool hasInteracted = false;  // a gate is open
  bool hasFood = false;        // a trough was filled today
  int currRuleIndex = -1;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::BoxCollider> body;

  static Buildable& Make(engine::GameObject& parent, const BuildableTemplate& kind,
                         const BuildItem& item, engine::Vec2 pos);

  static constexpr const char* kOutOfFeed = "You are out of Zephfeed.";
  static constexpr const char* kTroughEmpty = "trough_empty";
  static constexpr const char* kTroughFilled = "trough_filled";

  bool IsGate() const;
  bool IsTrough() const;
  // Filled with the feed the bag holds (the feed is not used up); shown as it is.
  void SetUpTroughOnLoad(bool food);
  bool JoinsNeighbours() const;  // a fence or a path
  // The sides (0 Up .. 3 Right) holding a piece this one joins, in side order; the pieces
  // found are kept in currNeighbors (for a gate, only the sides).
  std::vector<int> GetNeighbors();
  // The picture of the first rule matching the neighbours; none matching keeps the picture.
  std::vector<Buildable*> SetCurrentBuildableRule();
  void CheckForGatesAround();

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;

  // The removal itself: out of the world at once, the refund drawn, the neighbours re-tiled.
  void Remove();
  void ToggleGate();

  std::vector<engine::Ref<Buildable>> currNeighbors;

 private:
  void ShowRule();
  engine::Co FillTroughCo();
};

}  // namespace game
