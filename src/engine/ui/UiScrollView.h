#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class UiRect;

// A viewport (this object's rect) onto a larger content rect (a child). The content is laid
// out where its rect puts it (at offset 0 its top-left should meet the viewport's), then
// moved up and left by offset. The offset is kept within [0, content - viewport] on each
// scrolling axis at every layout. Drawing and hit testing are clipped to the viewport.
// Dragging a pointer that was pressed inside scrolls it once it moves past the threshold,
// and that cancels the press on the widget below (no click).
class UiScrollView : public Component {
 public:
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  float dragThreshold = 4;  // reference pixels

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 value);
  void ScrollBy(Vec2 delta) { SetOffset(offset_ + delta); }
  // The largest offset as of the last layout.
  Vec2 maxOffset() const { return max_; }
  // The smallest change of offset that shows the whole of target (a rect inside content)
  // in the viewport, as of the last layout; the top-left edge wins when it does not fit.
  void ScrollTo(const UiRect& target);
  bool IsDragging() const { return dragging_; }
  // Mouse wheel steps (y down): counts as a scroll starting, then moves by steps * step.
  void Wheel(Vec2 steps, float step);

  Event<> OnScrollStarted;
  Event<Vec2> OnValueChanged;

 private:
  friend class UiLayout;
  friend class UiPointerRouter;
  void Clamp(Vec2 contentSize, Vec2 viewportSize);
  void BeginDrag();
  void DragBy(Vec2 canvasDelta, Vec2 scale);
  void EndDrag() { dragging_ = false; }
  Vec2 offset_;
  Vec2 max_{1e9f, 1e9f};  // unknown until the first layout
  bool dragging_ = false;
};

}  // namespace engine
