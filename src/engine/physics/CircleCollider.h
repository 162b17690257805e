#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle; the object's scale grows it by the larger of its two axes.
class CircleCollider final : public Collider {
 public:
  Tracked<float, Collider> radius{this, 0.5f};

  bool Overlaps(const Shape& s, Vec2 objectPosition) const override;
  bool Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition, CastContact& out,
            Vec2i& cell, bool skipStartOverlaps) const override;
  bool WorldShape(Vec2 objectPosition, Shape& out) const override;
};

}  // namespace engine
