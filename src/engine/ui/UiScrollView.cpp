/*
 * Keeps a scroll offset within its limits and tells listeners when it changes. Wheel steps, drags
 * and ScrollTo each become a delta that ends in SetOffset, which clamps it. Layout refreshes the
 * limits through Clamp.
 */
#include "engine/ui/UiScrollView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiScrollView::SetOffset(Vec2 value) {
  Vec2 clamped{horizontal ? std::clamp(value.x, 0.f, max_.x) : 0.f,
               vertical ? std::clamp(value.y, 0.f, max_.y) : 0.f};
  if (clamped == offset_) return;
  offset_ = clamped;
  OnValueChanged.Invoke(offset_);
}

void UiScrollView::Clamp(Vec2 contentSize, Vec2 viewportSize) {
  max_ = {std::max(0.f, contentSize.x - viewportSize.x),
          std::max(0.f, contentSize.y - viewportSize.y)};
  // Runs the old offset through the new limits, which can raise OnValueChanged: with a limit of
  // 50, an offset of 80 becomes 50.
  SetOffset(offset_);
}

void UiScrollView::ScrollTo(const UiRect& target) {
  auto* self = gameObject().GetComponent<UiRect>();
  if (!self) return;
  const UiRectF& view = self->worldRect();
  const UiRectF& t = target.worldRect();
  Vec2 s = target.worldScale();
  Vec2 delta;
  if (s.y > 0) {
    if (t.Bottom() > view.Bottom()) delta.y = (t.Bottom() - view.Bottom()) / s.y;
    // Tested against the top as already shifted, so the top wins for an oversized target. With a
    // view of 0 to 100 and a target of 120 to 300, the bottom asks for 200, which puts the top at
    // -80, so the delta becomes 120.
    if (t.y - delta.y * s.y < view.y) delta.y = (t.y - view.y) / s.y;
  }
  if (s.x > 0) {
    if (t.Right() > view.Right()) delta.x = (t.Right() - view.Right()) / s.x;
    if (t.x - delta.x * s.x < view.x) delta.x = (t.x - view.x) / s.x;
  }
  ScrollBy(delta);
}

void UiScrollView::Wheel(Vec2 steps, float step) {
  OnScrollStarted.Invoke();
  ScrollBy(steps * step);
}

void UiScrollView::BeginDrag() {
  dragging_ = true;
  OnScrollStarted.Invoke();
}

void UiScrollView::DragBy(Vec2 canvasDelta, Vec2 scale) {
  // The content follows the finger: dragging up scrolls down.
  Vec2 d{scale.x != 0 ? canvasDelta.x / scale.x : 0, scale.y != 0 ? canvasDelta.y / scale.y : 0};
  ScrollBy(-d);
}

}  // namespace engine
