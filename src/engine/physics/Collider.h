#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape.h"
#include "engine/scene/BoxIndex.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

namespace engine {

class PhysicsWorld;

// A physics shape on its object's layer (gameObject().layer). Solid or trigger. Queries see
// it while it is enabled and its object is shown and not destroyed.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  // From the object's position, turned and scaled with the object.
  Tracked<Vec2, Collider> offset{this};
  // Raise trigger enter/exit for this collider even without a VelocityBody on its object or
  // a parent. Tile colliders never report.
  Tracked<bool, Collider> reportsTriggers{this};
  // The layers this collider reports trigger contacts with, when it reports.
  LayerMask triggerMask = LayerMask::Everything();

  int layer() const;

  // For queries: whether the collider takes part now; also gives its object's world position.
  bool Visible(Vec2& objectPosition) const;
  // Tests against a world-space shape, given the object's world position from Visible.
  virtual bool Overlaps(const Shape& s, Vec2 objectPosition) const = 0;
  // The first contact of a shape swept along unit dir; cell is set for tile hits.
  virtual bool Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition,
                    CastContact& out, Vec2i& cell, bool skipStartOverlaps) const = 0;
  // The collider's own shape in world space; false when it has none (tile colliders).
  virtual bool WorldShape(Vec2 objectPosition, Shape& out) const = 0;
  // False for colliders with no shape of their own (WorldShape always fails).
  virtual bool HasBounds() const { return true; }

  void Awake() override;
  void OnEnable() override { live_ = true; }
  void OnDisable() override { live_ = false; }
  void OnDestroy() override;

  // Registration order: the order results come in.
  uint64_t order() const { return order_; }

 protected:
  // The offset after the object's own rotation and scale.
  Vec2 WorldOffset() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  BoxIndex<Collider*>::Handle cell_;  // where the world's index keeps it; none while pending
  uint64_t queryStamp_ = 0;           // the last query that took it as a candidate
  uint64_t order_ = 0;
  size_t slot_ = 0;
  uint64_t reportStamp_ = 0;
  size_t reportingSlot_ = static_cast<size_t>(-1);  // place among the world's reporters
  const GameObject* body_ = nullptr;                // the moving body it belongs to, when stamped
  bool live_ = false;  // enabled, shown and not destroyed, as the lifecycle calls tell
};

}  // namespace engine
