/*
 * Searches the canvases from the last drawn to the first and walks each object tree depth first,
 * so the first target met is the topmost one. Visit writes to the hit only once a target is found,
 * then fills in the nearest selectable and scroll view while the recursion returns through the
 * ancestors.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

UiHit UiRaycaster::Raycast(const std::vector<Canvas*>& canvases, Vec2 pointer, float pointerScale,
                           bool onScreenShown) {
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas* c = canvases[i];
    if (c->IsNested()) continue;  // part of its parent canvas's tree
    UiHit hit;
    hit.canvas = c;
    hit.point = pointer * (pointerScale / c->scaleFactor());
    if (Visit(c->gameObject(), hit.point, onScreenShown, hit)) return hit;
  }
  return {};
}

bool UiRaycaster::Visit(GameObject& object, Vec2 point, bool onScreenShown, UiHit& hit) {
  if (!object.activeSelf() || object.IsDestroyed()) return false;
  auto* sel = object.GetComponent<UiSelectable>();
  if (sel && !sel->enabled()) sel = nullptr;
  // Leaves out the control's children too, while a selectable that is merely disabled still lets
  // its children be hit.
  if (sel && sel->IsOnScreenControl() && !onScreenShown) return false;
  auto* rect = object.GetComponent<UiRect>();
  auto* scroll = object.GetComponent<UiScrollView>();
  if (scroll && !scroll->enabled()) scroll = nullptr;
  if (scroll && rect && !rect->Contains(point)) return false;  // clipped to the viewport
  bool found = false;
  auto& children = object.children();
  for (size_t i = children.size(); i-- > 0 && !found;) {
    found = Visit(*children[i], point, onScreenShown, hit);
  }
  // The object itself is tested last, since its children lie over it.
  if (!found) {
    if (!rect || !rect->Contains(point) || !IsTarget(object, sel)) return false;
    hit.rect = rect;
  }
  // The deepest one wins: a raycast target label in a button in a scroll view gives the label's
  // rect, the button and the scroll view.
  if (!hit.selectable && sel) hit.selectable = sel;
  if (!hit.scroll && scroll) hit.scroll = scroll;
  return true;
}

// A scroll view's whole viewport takes the wheel and a drag, over its gaps and labels too.
bool UiRaycaster::IsTarget(const GameObject& object, const UiSelectable* selectable) {
  if (selectable) return true;
  if (const auto* scroll = object.GetComponent<UiScrollView>(); scroll && scroll->enabled())
    return true;
  for (auto& c : object.components()) {
    auto* g = dynamic_cast<const UiGraphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget) return true;
  }
  return false;
}

}  // namespace engine
