#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box. A turned object turns the offset; the box keeps to the axes and
// takes the bounds of the turned box (exact for quarter turns).
class BoxCollider final : public Collider {
 public:
  Tracked<Vec2, Collider> size{this, {1, 1}};

  bool Overlaps(const Shape& s, Vec2 objectPosition) const override;
  bool Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition, CastContact& out,
            Vec2i& cell, bool skipStartOverlaps) const override;
  bool WorldShape(Vec2 objectPosition, Shape& out) const override;
};

}  // namespace engine
