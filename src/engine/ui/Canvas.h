#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// How a canvas scales with the screen. The values are what content stores.
enum class CanvasScaleMode {
  MatchWidthOrHeight = 0,  // 2 ^ lerp(log2(w / rw), log2(h / rh), match)
  Expand = 1,              // min(w / rw, h / rh): the whole reference area stays visible
  Shrink = 2,              // max(w / rw, h / rh): the reference area covers the screen
  ConstantPixelSize = 3,   // constantScale, whatever the screen
};

// The root of an interface tree. Everything under it is laid out in reference pixels with
// x running right and y running down from the screen's top-left corner; the canvas itself
// covers the whole screen, so its size is the screen size divided by its scale. Canvases
// are drawn in sortOrder (higher on top); a canvas under another canvas is just part of
// that canvas's tree.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{320, 180};
  CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
  float constantScale = 1;
  int sortOrder = 0;

  static float ComputeScale(CanvasScaleMode mode, float match, Vec2 screen, Vec2 reference,
                            float constantScale = 1);

  // Window pixels per reference pixel, and the canvas size in reference pixels, as of the
  // last layout.
  float scaleFactor() const { return scale_; }
  Vec2 size() const { return size_; }
  // True when another canvas above it in the hierarchy lays it out.
  bool IsNested() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  void Resize(Vec2 screen);
  float scale_ = 1;
  Vec2 size_{320, 180};
};

}  // namespace engine
