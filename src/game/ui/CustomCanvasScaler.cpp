/*
 * Computes how much larger than its reference resolution a canvas is drawn, measuring first and
 * scaling second. The finished factor goes to a Canvas on the same object, if there is one.
 */
#include "game/ui/CustomCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace game {

engine::Vec2 CustomCanvasScaler::MeasuredSize(std::optional<engine::Vec2> cameraPixels,
                                              int targetDisplay,
                                              const std::vector<engine::Vec2>& displays,
                                              engine::Vec2 screen) {
  engine::Vec2 size = cameraPixels.value_or(screen);
  // Display 0 and an index past the list both keep the camera or screen size.
  if (targetDisplay > 0 && static_cast<size_t>(targetDisplay) < displays.size())
    size = displays[static_cast<size_t>(targetDisplay)];
  return size;
}

float CustomCanvasScaler::Scale(engine::CanvasScaleMode mode, float match, engine::Vec2 measured,
                                engine::Vec2 reference) {
  // A zero size would mean a division by zero or a log2 of zero, so the scale falls back to 1.
  if (reference.x <= 0 || reference.y <= 0 || measured.x <= 0 || measured.y <= 0) return 1;
  const float rx = measured.x / reference.x;
  const float ry = measured.y / reference.y;
  switch (mode) {
    case engine::CanvasScaleMode::Shrink:
      return std::max(rx, ry);
    case engine::CanvasScaleMode::Expand:
      return std::min(rx, ry);
    default: {
      const float t = std::clamp(match, 0.f, 1.f);
      // Blending logarithms lets opposite ratios cancel: rx 2, ry 0.5 and match 0.5 give 2^0 = 1,
      // where a plain average gives 1.25.
      return std::pow(2.f, std::log2(rx) + (std::log2(ry) - std::log2(rx)) * t);
    }
  }
}

void CustomCanvasScaler::Apply() {
  const engine::Vec2 measured =
      MeasuredSize(cameraPixelSize, targetDisplay, displaySizes, engine().ui().screenSize());
  scale_ = Scale(matchMode, matchWidthOrHeight, measured, referenceResolution);
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
    canvas->referenceResolution = referenceResolution;
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvas->constantScale = scale_;
  }
}

}  // namespace game
