/*
 * Turns a box's size, scale and rotation into an axis-aligned world shape, which the overlap and
 * cast tests then rebuild on each call from the object position they are given.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <numbers>

#include "engine/physics/ShapeMath.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool BoxCollider::WorldShape(Vec2 objectPosition, Shape& out) const {
  const GameObject& o = gameObject();
  Vec2 h{std::abs(size.x * o.localScale.x) * 0.5f, std::abs(size.y * o.localScale.y) * 0.5f};
  if (o.rotation != 0) {
    float a = o.rotation * std::numbers::pi_v<float> / 180.f;
    // Absolute sine and cosine give the bounds of the turned box: half extents (2, 1) at 90
    // degrees become about (1, 2).
    float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    h = {h.x * c + h.y * s, h.x * s + h.y * c};
  }
  out = {Shape::Kind::Box, objectPosition + WorldOffset(), h, 0};
  return true;
}

bool BoxCollider::Overlaps(const Shape& s, Vec2 objectPosition) const {
  Shape me;
  WorldShape(objectPosition, me);
  return shape_math::OverlapBox(s, me.center, me.half);
}

bool BoxCollider::Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition,
                       CastContact& out, Vec2i&, bool skipStartOverlaps) const {
  Shape me;
  WorldShape(objectPosition, me);
  // A shape that already overlaps this box at its start gets no contact, which lets a body move
  // out.
  if (skipStartOverlaps && shape_math::Overlap(s, me)) return false;
  return shape_math::CastBox(s, dir, maxDistance, me.center, me.half, out);
}

}  // namespace engine
