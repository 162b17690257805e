/*
 * Builds a world-space circle from the radius, offset and object scale, then hands it to the
 * shared shape tests for overlaps and casts.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeMath.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool CircleCollider::WorldShape(Vec2 objectPosition, Shape& out) const {
  const GameObject& o = gameObject();
  // Absolute values keep mirrored objects valid: scale (-3, 2) with radius 0.5 gives 1.5.
  float scale = std::max(std::abs(o.localScale.x), std::abs(o.localScale.y));
  out = Shape::Circle(objectPosition + WorldOffset(), std::abs(radius) * scale);
  return true;
}

bool CircleCollider::Overlaps(const Shape& s, Vec2 objectPosition) const {
  Shape me;
  WorldShape(objectPosition, me);
  return shape_math::Overlap(s, me);
}

bool CircleCollider::Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition,
                          CastContact& out, Vec2i&, bool skipStartOverlaps) const {
  Shape me;
  WorldShape(objectPosition, me);
  // Checked before the sweep, so a circle overlapped at the start does not block the cast.
  if (skipStartOverlaps && shape_math::Overlap(s, me)) return false;
  return shape_math::Cast(s, dir, maxDistance, me, out);
}

}  // namespace engine
