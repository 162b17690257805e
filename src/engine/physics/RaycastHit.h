#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Collider;

// The result of a ray or box cast. Empty (false) when nothing was hit.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;     // on the surface that was hit
  Vec2 normal;    // of that surface; -direction when the cast started inside
  Vec2 centroid;  // where the cast shape's centre was at contact
  float distance = 0;
  Vec2i cell;  // the tile cell, when a tile collider was hit

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
