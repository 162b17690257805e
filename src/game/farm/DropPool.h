#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Inventory;
class ItemBase;

// An item lying where something broke, taken when the player walks over it.
class DropItem : public engine::Component {
 public:
  static constexpr float kFlySeconds = 0.25f;

  const ItemBase* itemToGet = nullptr;
  int amtToGet = 0;
  bool isCollecting = false;

  // Flies to the player and goes into the bag if it still has room when it arrives; else it
  // lies where it landed.
  engine::Co CollectCo(engine::Ref<Inventory> bag, engine::Vec2 to);
};

// The dropped items: pooled objects under this one, shown while they lie in the world.
// Drops are not saved.
class DropPool : public engine::Component {
 public:
  static constexpr float kRadius = 0.25f;
  static constexpr float kSpread = 0.3f;
  // A drop pops out in two hops and settles beside where it came from.
  static constexpr float kHopHeight = 0.2f;
  static constexpr int kHops = 2;
  static constexpr float kHopSeconds = 0.5f;

  engine::Ref<Inventory> bag;

  // n of item at pos, a little to the side (a random draw).
  DropItem& CreateDropItem(engine::Vec2 pos, const ItemBase& item, int n);
  // The player touched a collider: a drop flies into the bag when it has room for it, and
  // otherwise stays until there is.
  bool CollectItem(engine::Collider& touched);
  std::vector<const DropItem*> Shown() const;
  void Clear();
};

}  // namespace game
