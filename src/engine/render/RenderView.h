#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

// Where the world lands for one window size: the world is drawn at native pixels into a
// target of targetWidth x targetHeight, then scaled by a whole factor into the window with
// the letterbox offset. Target pixels run right and down from the top-left.
struct RenderView {
  int windowWidth = 0;
  int windowHeight = 0;
  int targetWidth = 0;
  int targetHeight = 0;
  int scale = 1;
  int offsetX = 0;  // window pixel of the target's top-left
  int offsetY = 0;
  float pixelsPerUnit = 16;
  Vec2 center;      // world point at the middle of the target
  int originX = 0;  // target pixel of world (0, 0)
  int originY = 0;

  // Whole target pixels, so moving things never shimmer against each other.
  int PixelX(float worldX) const {
    return originX + static_cast<int>(std::lround(worldX * pixelsPerUnit));
  }
  int PixelY(float worldY) const {
    return originY - static_cast<int>(std::lround(worldY * pixelsPerUnit));
  }
  float Left() const { return -originX / pixelsPerUnit; }
  float Right() const { return (targetWidth - originX) / pixelsPerUnit; }
  float Top() const { return originY / pixelsPerUnit; }
  float Bottom() const { return (originY - targetHeight) / pixelsPerUnit; }
};

}  // namespace engine
