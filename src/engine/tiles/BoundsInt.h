#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// A block of cells: [position, position + size) on both axes. size 0 on an axis is empty.
struct BoundsInt {
  Vec2i position;
  Vec2i size;

  constexpr int xMin() const { return position.x; }
  constexpr int yMin() const { return position.y; }
  constexpr int xMax() const { return position.x + size.x; }  // exclusive
  constexpr int yMax() const { return position.y + size.y; }  // exclusive
  constexpr bool Empty() const { return size.x <= 0 || size.y <= 0; }
  constexpr bool Contains(Vec2i c) const {
    return c.x >= xMin() && c.x < xMax() && c.y >= yMin() && c.y < yMax();
  }
  constexpr int Area() const { return Empty() ? 0 : size.x * size.y; }
  constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
