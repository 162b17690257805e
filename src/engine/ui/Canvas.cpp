/*
 * Turns the screen size into a scale factor and a canvas size in reference pixels. Enabling and
 * disabling register and unregister the canvas with the UI system, and Resize, open to that system
 * as a friend, refreshes both stored values together.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ComputeScale(CanvasScaleMode mode, float match, Vec2 screen, Vec2 reference,
                           float constantScale) {
  if (mode == CanvasScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
  // A zero reference or screen (a minimised window) must not give an infinite scale.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float sx = screen.x / reference.x;
  float sy = screen.y / reference.y;
  switch (mode) {
    case CanvasScaleMode::Expand:
      return std::min(sx, sy);
    case CanvasScaleMode::Shrink:
      return std::max(sx, sy);
    default: {
      float t = std::clamp(match, 0.f, 1.f);
      // Blending logarithms treats doubling and halving evenly: factors 4 and 1 at match 0.5 give
      // 2 ^ 1 = 2, where a plain average would give 2.5.
      float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
      return std::exp2(logScale);
    }
  }
}

bool Canvas::IsNested() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (p->GetComponent<Canvas>()) return true;
  }
  return false;
}

void Canvas::Resize(Vec2 screen) {
  scale_ = ComputeScale(scaleMode, matchWidthOrHeight, screen, referenceResolution, constantScale);
  // Size depends on the scale set just above: a 1280x800 screen at scale 4 gives 320x200. A screen
  // without area falls back to the reference size.
  size_ = screen.x > 0 && screen.y > 0 ? screen / scale_ : referenceResolution;
}

void Canvas::OnEnable() {
  engine().ui().Register(*this);
}
void Canvas::OnDisable() {
  engine().ui().Unregister(*this);
}

}  // namespace engine
