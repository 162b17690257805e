#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/farm/FarmData.h"
#include "game/world/Interactable.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A rock, tree, stump, tuft of grass or bush that a tool of enough level breaks in a number
// of hits, dropping its items. A tree with a crown falls and leaves a stump that keeps the
// tree's drops. Broken objects leave the world at once, so no save sees them.
class Breakable : public engine::Component, public Interactable {
 public:
  static constexpr const char* kTooWeak = "Your tool is not strong enough to break this";
  static constexpr int kHitEnergy = 1;
  static constexpr float kFallSeconds = 1.f;
  static constexpr float kFadeSeconds = 1.f;  // a cleared bush
  static constexpr float kCrownPunch = 5.f;   // degrees, each hit on a crowned tree
  static constexpr float kCrownPunchSeconds = 0.3f;
  static constexpr int kBreakageFrames = 3;
  static constexpr float kBreakageFrameSeconds = 0.08f;

  BreakableType breakableType = BreakableType::Rock;
  int id = 0;
  int idToChange = -1;
  int hitsToBreak = 1;
  int toolLevelNeeded = 0;
  ToolType toolNeeded = ToolType::Hammer;
  std::vector<ItemToGive> itemsToGive;
  bool didBreak = false;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::GameObject> topPart;

  // A copy of the template under parent at pos, solid and usable.
  static Breakable& Make(engine::GameObject& parent, const BreakableTemplate& t, engine::Vec2 pos);

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;

  bool IsToolStrongEnough() const;
  // One hit's effect on the counts, without the swing: true when it broke.
  bool Hit();
  // Each drop of the list: n with minimum <= n < maximum, when n > 0.
  void ProduceItem();
  // Leaves fall from a crown or a bush; many when the crown falls.
  void SpawnFallingLeaves(bool isDestroyed);

 private:
  void ShakeOnHit(bool broke);
  engine::Co FellTreeCo();
  engine::Co FadeAwayCo();
  void BecomeStump();
  void Remove();
  void ShowBreakage();
};

}  // namespace game
