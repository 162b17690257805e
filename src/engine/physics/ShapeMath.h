#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Vec2.h"
#include "engine/physics/Shape.h"

namespace engine::shape_math {

// Overlaps are strict: shapes that only touch along an edge or at a point do not overlap.
// Inline: queries run these once per collider.
inline bool CircleOverlapsBox(Vec2 c, float r, Vec2 bc, Vec2 bh) {
  float dx = std::abs(c.x - bc.x), dy = std::abs(c.y - bc.y);
  if (dx < bh.x && dy < bh.y) return true;  // centre inside: also catches r == 0
  float ex = std::max(dx - bh.x, 0.f), ey = std::max(dy - bh.y, 0.f);
  return ex * ex + ey * ey < r * r;
}

inline bool OverlapBox(const Shape& s, Vec2 bc, Vec2 bh) {
  if (s.kind == Shape::Kind::Circle) return CircleOverlapsBox(s.center, s.radius, bc, bh);
  return std::abs(s.center.x - bc.x) < s.half.x + bh.x &&
         std::abs(s.center.y - bc.y) < s.half.y + bh.y;
}

inline bool Overlap(const Shape& a, const Shape& b) {
  if (b.kind == Shape::Kind::Box) return OverlapBox(a, b.center, b.half);
  if (a.kind == Shape::Kind::Box) return CircleOverlapsBox(b.center, b.radius, a.center, a.half);
  float r = a.radius + b.radius;
  return (a.center - b.center).SqrLength() < r * r;
}

// Sweeps `moving` along the unit vector dir for up to maxDistance and reports the first
// contact with the target. A start that already overlaps is a contact at distance 0 with
// the normal facing back along dir. Grazing (touching without overlapping) is no contact.
bool Cast(const Shape& moving, Vec2 dir, float maxDistance, const Shape& target, CastContact& out);
bool CastBox(const Shape& moving, Vec2 dir, float maxDistance, Vec2 boxCenter, Vec2 boxHalf,
             CastContact& out);

}  // namespace engine::shape_math
