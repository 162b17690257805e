#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace game {

// Scales its canvas by the size the canvas's camera renders at (the screen when it has no
// camera, another display's size when it targets one that exists), so the interface keeps
// its proportions when the world camera draws into a smaller target.
class CustomCanvasScaler : public engine::Component {
 public:
  engine::Vec2 referenceResolution{320, 180};
  engine::CanvasScaleMode matchMode = engine::CanvasScaleMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;
  // The canvas camera's pixel size, when the canvas has a camera.
  std::optional<engine::Vec2> cameraPixelSize;
  int targetDisplay = 0;
  // Rendering sizes of the displays that exist, display 0 first.
  std::vector<engine::Vec2> displaySizes;

  static engine::Vec2 MeasuredSize(std::optional<engine::Vec2> cameraPixels, int targetDisplay,
                                   const std::vector<engine::Vec2>& displays, engine::Vec2 screen);
  // Modes 0-2: match (2 ^ lerp of the log2 ratios), expand (min), shrink (max).
  static float Scale(engine::CanvasScaleMode mode, float match, engine::Vec2 measured,
                     engine::Vec2 reference);

  float scaleFactor() const { return scale_; }

  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  float scale_ = 1;
};

}  // namespace game
