/*
 * Walks down the tree with a Frame holding the parent's origin, accumulated scale and unscaled
 * size, so each rect is computed in its parent's units and Place turns it into canvas units. A
 * node is finished before its children are visited: its height is fitted, its scroll offset
 * applied, its children arranged and its rect stored. A scroll view is handed down one level only,
 * so its content has to be a direct child to be scrolled.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

namespace engine {

void UiLayout::LayoutCanvas(Canvas& canvas) {
  Frame frame{{0, 0}, {1, 1}, canvas.size(), &canvas};
  GameObject& root = canvas.gameObject();
  if (auto* rect = root.GetComponent<UiRect>()) {
    // The root's rect is the whole canvas, whatever its anchors say.
    rect->world_ = {0, 0, frame.size.x, frame.size.y};
    rect->size_ = frame.size;
    rect->scale_ = {1, 1};
    rect->canvas_ = &canvas;
  }
  auto* scroll = root.GetComponent<UiScrollView>();
  LayoutChildren(root, frame, scroll && scroll->enabled() ? scroll : nullptr);
}

void UiLayout::LayoutChildren(GameObject& parent, const Frame& frame, UiScrollView* scroll) {
  for (auto& ch : parent.children()) LayoutNode(*ch, frame, scroll);
}

void UiLayout::LayoutNode(GameObject& object, const Frame& parent, UiScrollView* scroll) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  auto* rect = object.GetComponent<UiRect>();
  if (!rect) {
    LayoutChildren(object, parent, nullptr);  // a plain object passes its parent's rect on
    return;
  }
  auto* group = object.GetComponent<UiLayoutGroup>();
  if (group && !group->enabled()) group = nullptr;
  UiRectF local = rect->ComputeLocal(parent.size);
  if (group && group->fitContent) {
    // The anchors already supply part of the height, so sizeDelta holds only the rest: parent 200,
    // anchors 0 to 0.5 and content 260 give 260 - 100 = 160.
    float span = parent.size.y * (rect->anchorMax.y - rect->anchorMin.y);
    rect->sizeDelta.y = group->ContentSize(local.width).y - span;
    local = rect->ComputeLocal(parent.size);
  }
  if (scroll && scroll->content == rect) {
    // Clamped after the fit, so the limits use this pass's content height, and before the offset
    // is read below.
    scroll->Clamp({local.width, local.height}, parent.size);
    local.x -= scroll->offset().x;
    local.y -= scroll->offset().y;
  }
  // Has to come before LayoutChildren below, which reads the anchors and sizes a group sets on its
  // children.
  if (group) group->Arrange({local.width, local.height});
  Frame own;
  Place(*rect, parent, local.x, local.y, local.width, local.height, own);
  auto* ownScroll = object.GetComponent<UiScrollView>();
  LayoutChildren(object, own, ownScroll && ownScroll->enabled() ? ownScroll : nullptr);
}

// Applies the object's scale about its pivot, then the parent's transform.
void UiLayout::Place(UiRect& rect, const Frame& parent, float x, float y, float w, float h,
                     Frame& out) {
  Vec2 k = rect.gameObject().localScale;
  Vec2 pivot{x + w * rect.pivot.x, y + h * rect.pivot.y};
  // With x 10, w 100, pivot 0.5 and scale 2, the pivot is at 60 and the left edge moves to 60 - 50
  // * 2 = -40.
  Vec2 topLeft{pivot.x + (x - pivot.x) * k.x, pivot.y + (y - pivot.y) * k.y};
  out.origin = {parent.origin.x + topLeft.x * parent.scale.x,
                parent.origin.y + topLeft.y * parent.scale.y};
  out.scale = {parent.scale.x * k.x, parent.scale.y * k.y};
  // Stays unscaled, because children anchor against it and get the scale through out.scale;
  // scaling it here would apply it twice.
  out.size = {w, h};
  out.canvas = parent.canvas;
  float ww = w * out.scale.x;
  float wh = h * out.scale.y;
  // A mirrored rect still covers a positive area for hit tests.
  rect.world_ = {ww < 0 ? out.origin.x + ww : out.origin.x,
                 wh < 0 ? out.origin.y + wh : out.origin.y, std::fabs(ww), std::fabs(wh)};
  rect.size_ = out.size;
  rect.scale_ = out.scale;
  rect.canvas_ = parent.canvas;
}

}  // namespace engine
