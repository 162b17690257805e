/*
 * Tracks one finger from press to release, moving the knob and publishing a vector of length 1 at
 * most. MoveTo handles both press and drag, so the stick responds before the finger moves. Release
 * and cancel share Reset, which frees the hold, centres the knob and writes zero.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace engine {

void OnScreenStick::HandlePointerDown(const UiPointerEvent& e) {
  if (held_) return;  // a second finger on the base does not take it over
  held_ = true;
  finger_ = e.pointerId;
  MoveTo(e.position);
}

void OnScreenStick::HandleDrag(const UiPointerEvent& e) {
  if (held_ && e.pointerId == finger_) MoveTo(e.position);
}

void OnScreenStick::HandlePointerUp(const UiPointerEvent& e) {
  if (held_ && e.pointerId == finger_) Reset();
}

void OnScreenStick::HandleCancel() {
  Reset();
}

void OnScreenStick::MoveTo(Vec2 canvasPoint) {
  UiRect* base = Rect();
  if (!base) return;
  Vec2 s = base->worldScale();
  Vec2 d = canvasPoint - base->worldRect().Center();
  // Undoes the base's world scale so that the offset is in the same units as radius and the knob's
  // anchoredPosition; a zero scale yields 0 instead of a division by zero.
  d = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
  float r = radius > 0 ? radius : 1;
  // With radius 40 an offset of (30, -40) has length 50 and is cut to (24, -32), which is written
  // as (0.6, 0.8) after the y flip.
  if (d.Length() > r) d = d.Normalized() * r;
  if (UiRect* k = knob.Get()) k->anchoredPosition = d;
  Vec2 v = d / r;
  if (v.Length() < deadZone) v = {};
  Write({v.x, -v.y});
}

void OnScreenStick::Reset() {
  held_ = false;
  if (UiRect* k = knob.Get()) k->anchoredPosition = {};
  Write({});
}

void OnScreenStick::Write(Vec2 v) {
  value_ = v;
  engine().input().SetVirtualVector(control, v);
}

}  // namespace engine
