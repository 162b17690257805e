/*
 * Turns the presses, moves and releases of several pointers into calls on widgets and scroll
 * views, with one Track per pointer id. Down raycasts and stores the pressed widget and the scroll
 * view around it; Move updates the hover and offers the drag to those two; Up or Cancel ends the
 * press through Release. A scroll view that takes the pointer over also goes through Release, so
 * the widget below gets its up without a click. Move and Up act on a press only after a Down for
 * the same id.
 */
#include "engine/ui/UiPointerRouter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiPointerRouter::UiPointerRouter(UiSystem& ui) : ui_(ui) {
  tracks_.reserve(16);
}

UiPointerRouter::Track* UiPointerRouter::Find(int id) {
  for (auto& t : tracks_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

UiPointerRouter::Track& UiPointerRouter::Get(int id, bool fromInput) {
  if (Track* t = Find(id)) return *t;
  Track& t = tracks_.emplace_back();
  t.id = id;
  t.fromInput = fromInput;
  return t;
}

bool UiPointerRouter::IsDown(int id) const {
  for (auto& t : tracks_) {
    if (t.id == id) return t.down;
  }
  return false;
}

void UiPointerRouter::Down(int id, Vec2 position, bool fromInput) {
  Track& t = Get(id, fromInput);
  // A second Down for a held id is ignored, so pressCount_ rises once per press.
  if (t.down) return;
  t.down = true;
  t.dragging = false;
  t.widgetDrags = false;
  t.pressPoint = t.last = position;
  UiHit hit = ui_.Raycast(position);
  SetHover(t, hit.selectable);
  // Kept even when no selectable was hit, so a drag that starts on a gap still scrolls.
  t.scroll = hit.scroll;
  UiSelectable* s = hit.selectable && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
  bool isField = dynamic_cast<UiInputField*>(s) != nullptr;
  if (s && s->CanFocus() && (ui_.focusOnPress || isField)) {
    ui_.SetFocus(s);
  } else if (auto* field = dynamic_cast<UiInputField*>(ui_.Focused()); field && field != s) {
    field->EndEdit();  // a press anywhere else ends typing
  }
  t.pressed = s;
  if (!s) return;
  ++s->pressCount_;
  s->HandlePointerDown(EventFor(*s, id, position, {}));
}

void UiPointerRouter::Move(int id, Vec2 position, bool fromInput) {
  // Asked before Get adds the track: a new pointer must look for its hover even when its delta is
  // zero, as at (0, 0).
  bool fresh = Find(id) == nullptr;
  Track& t = Get(id, fromInput);
  Vec2 delta = position - t.last;
  t.last = position;
  bool moved = fresh || delta.x != 0 || delta.y != 0;
  if (moved) SetHover(t, ui_.Raycast(position).selectable);
  if (!t.down || !moved) return;
  UiSelectable* s = t.pressed.Get();
  if (s && s->WantsDrag() && !KeepsDrag(t, *s, position)) return;
  if (s && s->WantsDrag() && t.widgetDrags) {
    s->HandleDrag(EventFor(*s, id, position, delta));
    return;
  }
  if (t.scroll) {
    DragScroll(t, position, delta);
  } else if (s) {
    s->HandleDrag(EventFor(*s, id, position, delta));
  }
}

// A dragging widget outside a scroll view has the drag at once. Inside one, the pointer's way
// past the threshold decides: the widget keeps it, or the scroll view takes it (false here
// then means the scroll view has moved).
bool UiPointerRouter::KeepsDrag(Track& t, UiSelectable& s, Vec2 position) {
  if (t.widgetDrags || !t.scroll) {
    t.widgetDrags = true;
    return true;
  }
  UiScrollView* sv = t.scroll.Get();
  UiRect* view = sv ? sv->gameObject().GetComponent<UiRect>() : nullptr;
  Canvas* canvas = view ? view->canvas() : nullptr;
  if (!canvas) return true;
  const Vec2 moved = (position - t.pressPoint) * (ui_.PointerScale() / canvas->scaleFactor());
  // With dragThreshold 4, a way of 3 leaves both waiting. At (6, 2) a horizontal slider keeps the
  // drag; at (2, 6) the scroll view gets it.
  if (moved.Length() <= sv->dragThreshold) return false;
  if (s.WantsDragAlong(moved)) {
    t.widgetDrags = true;
    return true;
  }
  DragScroll(t, position, position - t.last);
  return false;
}

void UiPointerRouter::DragScroll(Track& t, Vec2 position, Vec2 delta) {
  UiScrollView* sv = t.scroll.Get();
  UiRect* view = sv ? sv->gameObject().GetComponent<UiRect>() : nullptr;
  Canvas* canvas = view ? view->canvas() : nullptr;
  if (!view || !canvas) return;
  float toCanvas = ui_.PointerScale() / canvas->scaleFactor();
  if (!t.dragging) {
    Vec2 moved = (position - t.pressPoint) * toCanvas;
    if (moved.Length() <= sv->dragThreshold) return;
    t.dragging = true;
    Release(t, position, false);  // the scroll takes the pointer: no click below
    sv->BeginDrag();
    // The first step covers the whole way since the press, so the content catches up with the
    // pointer: with threshold 4 and toCanvas 1, moves to 3 and then 6 scroll by 6, not 3.
    delta = position - t.pressPoint;
  }
  UiRect* content = sv->content.Get();
  sv->DragBy(delta * toCanvas, content ? content->worldScale() : Vec2{1, 1});
}

void UiPointerRouter::Up(int id, Vec2 position) {
  Track* t = Find(id);
  if (!t || !t->down) return;
  if (UiScrollView* sv = t->scroll.Get()) sv->EndDrag();
  UiSelectable* s = t->pressed.Get();
  // Decided before Release runs the widget's handlers, which could change what lies under the
  // pointer. After a scroll drag pressed is already empty, so no click follows.
  bool click = s && s->IsInteractable() && ui_.Raycast(position).selectable == s;
  Release(*t, position, click);
  t->down = false;
  t->dragging = false;
  t->scroll.Reset();
  t->last = position;
  if (id != Pointer::kMouseId) Cancel(id);  // a finger that lifts hovers nothing
}

// Also ends Up for a finger; pressed is empty by then, so the widget gets no second release.
void UiPointerRouter::Cancel(int id) {
  Track* t = Find(id);
  if (!t) return;
  if (UiScrollView* sv = t->scroll.Get()) sv->EndDrag();
  Release(*t, t->last, false);
  SetHover(*t, nullptr);
  std::erase_if(tracks_, [id](const Track& x) { return x.id == id; });
}

void UiPointerRouter::CancelMissing(const std::vector<Pointer>& present) {
  // Backwards, because Cancel erases the entry at i and shifts the later ones down.
  for (size_t i = tracks_.size(); i-- > 0;) {
    if (!tracks_[i].fromInput) continue;
    int id = tracks_[i].id;
    bool listed =
        std::any_of(present.begin(), present.end(), [id](const Pointer& p) { return p.id == id; });
    if (!listed) Cancel(id);
  }
}

void UiPointerRouter::Forget(const UiSelectable& selectable) {
  for (auto& t : tracks_) {
    if (t.pressed.Get() == &selectable) t.pressed.Reset();
    if (t.hover.Get() == &selectable) t.hover.Reset();
  }
}

void UiPointerRouter::SetHover(Track& t, UiSelectable* s) {
  UiSelectable* old = t.hover.Get();
  if (old == s) return;
  if (old && old->hoverCount_ > 0) --old->hoverCount_;
  t.hover = s;
  if (s) ++s->hoverCount_;
}

void UiPointerRouter::Release(Track& t, Vec2 position, bool click) {
  UiSelectable* s = t.pressed.Get();
  // Cleared before the handlers run, so a press is released once even if a handler leads back
  // here.
  t.pressed.Reset();
  if (!s) return;
  if (s->pressCount_ > 0) --s->pressCount_;
  UiPointerEvent e = EventFor(*s, t.id, position, {});
  s->HandlePointerUp(e);
  if (click) s->HandleClick(e);
}

UiPointerEvent UiPointerRouter::EventFor(const UiSelectable& s, int id, Vec2 position,
                                         Vec2 delta) const {
  UiRect* r = s.Rect();
  Canvas* c = r ? r->canvas() : nullptr;
  // Pointer units become the widget's canvas units: with PointerScale 2 and scaleFactor 4, x 100
  // becomes 50. Without a canvas the values pass through unscaled.
  float k = c ? ui_.PointerScale() / c->scaleFactor() : 1;
  return {id, position * k, delta * k};
}

}  // namespace engine
