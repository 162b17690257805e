/*
 * Finds where a moving box or circle first meets a target box or circle. The moving shape is
 * shrunk to its centre and the target grown by its size, so both casts come down to a ray against
 * a box, a circle or a rounded box. The ray helpers know no distance limit; the callers reject
 * hits beyond maxDistance and work out the contact point. dir must be unit length, because ray
 * parameters are used directly as distances.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shape_math {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A ray against an axis-aligned box: entry distance (0 when starting inside) and the
// normal of the entered face.
bool RayBox(Vec2 o, Vec2 d, Vec2 c, Vec2 h, float& t, Vec2& normal) {
  float tEnter = -kInf, tExit = kInf;
  Vec2 n;
  const float oa[2] = {o.x - c.x, o.y - c.y}, da[2] = {d.x, d.y}, ha[2] = {h.x, h.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (da[axis] == 0) {
      if (!(std::abs(oa[axis]) < ha[axis])) return false;  // beside the slab, on its edge, or NaN
      continue;
    }
    float t0 = (-ha[axis] - oa[axis]) / da[axis], t1 = (ha[axis] - oa[axis]) / da[axis];
    if (!(t0 == t0) || !(t1 == t1)) return false;
    // Travel towards positive enters by the low face, so its normal is negative; the swap below
    // handles the other way. With o.x - c.x = -3, h.x = 1 and d.x = 1, t0 is 2, t1 is 4 and the
    // normal is (-1, 0).
    float sign = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > tEnter) {
      tEnter = t0;
      n = axis == 0 ? Vec2{sign, 0} : Vec2{0, sign};
    }
    tExit = std::min(tExit, t1);
  }
  // The ray is inside the box only while it is inside both slabs. Equal values mean it merely
  // clips a corner, and an exit at or before 0 puts the box behind the start.
  if (!(tEnter < tExit) || tExit <= 0) return false;
  t = std::max(tEnter, 0.f);
  normal = tEnter > 0 ? n : -d;
  return true;
}

bool RayCircle(Vec2 o, Vec2 d, Vec2 c, float r, float& t, Vec2& normal) {
  Vec2 m = o - c;
  // Solves t*t + 2*b*t + cc = 0, which holds only for a unit d. With m = (-5, 0), d = (1, 0) and r
  // = 2, b is -5, cc is 21, disc is 4 and the entry is at 3.
  float b = Vec2::Dot(m, d), cc = m.SqrLength() - r * r;
  if (cc < 0) {  // starts inside
    t = 0;
    normal = -d;
    return true;
  }
  float disc = b * b - cc;
  if (disc <= 0) return false;  // misses or grazes
  float s = std::sqrt(disc);
  float t0 = -b - s;
  if (-b + s <= 0) return false;  // behind
  t = std::max(t0, 0.f);
  normal = t0 > 0 ? (m + d * t).Normalized() : -d;
  return true;
}

// A ray against a box grown by radius r with rounded corners (box swept by a circle).
bool RayRoundedBox(Vec2 o, Vec2 d, Vec2 c, Vec2 h, float r, float& t, Vec2& normal) {
  // Two boxes, each widened along one axis, and four corner circles together cover the rounded
  // box, so the nearest entry into any piece is the entry into the whole.
  float best = kInf, tt = 0;
  Vec2 bn, nn;
  auto keep = [&](bool hit) {
    if (hit && tt < best) {
      best = tt;
      bn = nn;
    }
  };
  keep(RayBox(o, d, c, {h.x + r, h.y}, tt, nn));
  keep(RayBox(o, d, c, {h.x, h.y + r}, tt, nn));
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f}) keep(RayCircle(o, d, c + Vec2{sx * h.x, sy * h.y}, r, tt, nn));
  if (best == kInf) return false;
  t = best;
  normal = bn;
  return true;
}

Vec2 ClosestOnBox(Vec2 p, Vec2 c, Vec2 h) {
  return {std::clamp(p.x, c.x - h.x, c.x + h.x), std::clamp(p.y, c.y - h.y, c.y + h.y)};
}

}  // namespace

bool CastBox(const Shape& m, Vec2 dir, float maxDistance, Vec2 bc, Vec2 bh, CastContact& out) {
  float t = 0;
  Vec2 n;
  // A moving box of half width 0.5 at x = 0 and a target of half width 1 at x = 5 give a grown
  // half width of 1.5, contact at 3.5 and a point at x = 4.
  bool hit = m.kind == Shape::Kind::Box ? RayBox(m.center, dir, bc, bh + m.half, t, n)
                                        : RayRoundedBox(m.center, dir, bc, bh, m.radius, t, n);
  if (!hit || t > maxDistance) return false;
  out.distance = t;
  out.normal = n;
  out.point = ClosestOnBox(m.center + dir * t, bc, bh);
  return true;
}

bool Cast(const Shape& m, Vec2 dir, float maxDistance, const Shape& target, CastContact& out) {
  if (target.kind == Shape::Kind::Box)
    return CastBox(m, dir, maxDistance, target.center, target.half, out);
  float t = 0;
  Vec2 n;
  // Only relative position matters, so a box moving at a circle is solved as a ray against that
  // box's extents, rounded by the circle's radius and placed at the circle's centre.
  bool hit = m.kind == Shape::Kind::Circle
                 ? RayCircle(m.center, dir, target.center, m.radius + target.radius, t, n)
                 : RayRoundedBox(m.center, dir, target.center, m.half, target.radius, t, n);
  if (!hit || t > maxDistance) return false;
  out.distance = t;
  out.normal = n;
  Vec2 at = m.center + dir * t - target.center;
  out.point = target.center + at.Normalized() * target.radius;
  return true;
}

}  // namespace engine::shape_math
