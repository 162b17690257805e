#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// A query or collider shape in world space: an axis-aligned box (a point when half is zero)
// or a circle.
struct Shape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 half;         // box half extents
  float radius = 0;  // circle radius

  static Shape Box(Vec2 center, Vec2 size) {
    return {Kind::Box, center, {size.x * 0.5f, size.y * 0.5f}, 0};
  }
  static Shape Circle(Vec2 center, float radius) { return {Kind::Circle, center, {}, radius}; }
  static Shape Point(Vec2 p) { return {Kind::Box, p, {}, 0}; }

  // Half extents of the bounding box.
  Vec2 Extents() const { return kind == Kind::Box ? half : Vec2{radius, radius}; }
};

// Where a moving shape first touches a target: distance along the unit direction, the
// surface normal of the target there, and a contact point on the target.
struct CastContact {
  float distance = 0;
  Vec2 normal;
  Vec2 point;
};

}  // namespace engine
