/*
 * Turns one finger's position on the pad into a four-way vector for the input system. The first
 * finger down owns the pad until it lifts or the hold is cancelled, and events from others are
 * ignored meanwhile. Write keeps value_ and the virtual control in step.
 */
#include "engine/ui/OnScreenDPad.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace engine {

void OnScreenDPad::HandlePointerDown(const UiPointerEvent& e) {
  if (held_) return;
  held_ = true;
  finger_ = e.pointerId;
  MoveTo(e.position);
}

void OnScreenDPad::HandleDrag(const UiPointerEvent& e) {
  if (held_ && e.pointerId == finger_) MoveTo(e.position);
}

void OnScreenDPad::HandlePointerUp(const UiPointerEvent& e) {
  if (!held_ || e.pointerId != finger_) return;
  held_ = false;
  Write({});
}

// Clears the vector whichever finger holds the pad, since a cancel carries no pointer id.
void OnScreenDPad::HandleCancel() {
  held_ = false;
  Write({});
}

void OnScreenDPad::MoveTo(Vec2 canvasPoint) {
  UiRect* r = Rect();
  if (!r) return;
  const UiRectF& w = r->worldRect();
  Vec2 d = canvasPoint - w.Center();
  // As fractions of the half size, so a wide pad is not biased to one axis.
  Vec2 t{w.width > 0 ? d.x / (w.width * 0.5f) : 0, w.height > 0 ? d.y / (w.height * 0.5f) : 0};
  // On a 100x50 pad an offset of (30, 20) becomes (0.6, 0.8), so the vertical axis wins although
  // the finger moved further sideways. Canvas y runs down, hence the flipped sign: this writes (0,
  // -1).
  if (t.Length() < deadZone) {
    Write({});
  } else if (std::fabs(t.x) >= std::fabs(t.y)) {
    Write({t.x > 0 ? 1.f : -1.f, 0});
  } else {
    Write({0, t.y > 0 ? -1.f : 1.f});
  }
}

void OnScreenDPad::Write(Vec2 v) {
  value_ = v;
  engine().input().SetVirtualVector(control, v);
}

}  // namespace engine
