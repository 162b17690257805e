#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// A rectangle of the interface in reference pixels: x right, y down from the top-left.
struct UiRectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open, so two touching rects never both claim the shared edge.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool operator==(const UiRectF&) const = default;
};

// Insets from the edges of a container, in reference pixels.
struct UiPadding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

enum class NavDirection { Up, Down, Left, Right };

// The screen vector of a direction (y down).
constexpr Vec2 NavVector(NavDirection d) {
  switch (d) {
    case NavDirection::Up:
      return {0, -1};
    case NavDirection::Down:
      return {0, 1};
    case NavDirection::Left:
      return {-1, 0};
    case NavDirection::Right:
      return {1, 0};
  }
  return {};
}

}  // namespace engine
