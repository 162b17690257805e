#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Canvas;
class GameObject;
class UiRect;
class UiScrollView;

// The layout pass: walks a canvas's tree once, parents before children, and stores each
// UiRect's rect on the canvas. Containers place their children first; scroll views clamp
// and apply their offset to their content. Hidden subtrees keep their last rects.
class UiLayout {
 public:
  static void LayoutCanvas(Canvas& canvas);

 private:
  struct Frame {
    Vec2 origin;  // canvas point of the parent's top-left
    Vec2 scale{1, 1};
    Vec2 size;  // the parent's unscaled size
    Canvas* canvas = nullptr;
  };
  static void LayoutChildren(GameObject& parent, const Frame& frame, UiScrollView* scroll);
  static void LayoutNode(GameObject& object, const Frame& parent, UiScrollView* scroll);
  static void Place(UiRect& rect, const Frame& parent, float x, float y, float w, float h,
                    Frame& out);
};

}  // namespace engine
