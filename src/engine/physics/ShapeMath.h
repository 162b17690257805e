#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/Shape.h"

namespace engine::shape_math {

// Overlaps are strict: shapes that only touch along an edge or at a point do not overlap.
bool Overlap(const Shape& a, const Shape& b);
bool OverlapBox(const Shape& s, Vec2 boxCenter, Vec2 boxHalf);

// Sweeps `moving` along the unit vector dir for up to maxDistance and reports the first
// contact with the target. A start that already overlaps is a contact at distance 0 with
// the normal facing back along dir. Grazing (touching without overlapping) is no contact.
bool Cast(const Shape& moving, Vec2 dir, float maxDistance, const Shape& target, CastContact& out);
bool CastBox(const Shape& moving, Vec2 dir, float maxDistance, Vec2 boxCenter, Vec2 boxHalf,
             CastContact& out);

}  // namespace engine::shape_math
