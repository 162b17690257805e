#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class Canvas;
class GameObject;
class UiRect;
class UiScrollView;
class UiSelectable;

// What a pointer hit: the topmost target rect, the nearest selectable at or above it (which
// the press goes to), the nearest scroll view above it, and the point on that canvas.
struct UiHit {
  UiRect* rect = nullptr;
  UiSelectable* selectable = nullptr;
  UiScrollView* scroll = nullptr;
  Canvas* canvas = nullptr;
  Vec2 point;
  explicit operator bool() const { return rect != nullptr; }
};

// Finds the topmost raycast target under a point: higher canvases first, and within a tree
// later siblings and children before what they cover. Targets are graphics with
// raycastTarget and enabled selectables; hidden objects, points outside a scroll view's
// viewport and on-screen controls while those are not shown never hit.
class UiRaycaster {
 public:
  // canvases in draw order (bottom first); pointer in pointer units (see UiSystem).
  static UiHit Raycast(const std::vector<Canvas*>& canvases, Vec2 pointer, float pointerScale,
                       bool onScreenShown);

 private:
  static bool Visit(GameObject& object, Vec2 point, bool onScreenShown, UiHit& hit);
  static bool IsTarget(const GameObject& object, const UiSelectable* selectable);
};

}  // namespace engine
