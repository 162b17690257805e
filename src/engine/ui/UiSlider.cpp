/*
 * Keeps one number within its limits and changes it from pointer positions or arrow keys. Both
 * routes end in SetValue, which constrains, stores and shows the value before it tells listeners;
 * Start constrains and shows it without an event. ShowValue turns the value into a fraction for
 * the fill and the handle.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace engine {

float UiSlider::Constrain(float v) const {
  // Ordered first because std::clamp needs lo <= hi, and minValue may be the larger.
  float lo = std::min(minValue, maxValue);
  float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValue(float v, bool notify) {
  v = Constrain(v);
  // Compared after Constrain: with whole numbers, setting 3.2 on a value of 3 changes nothing and
  // raises no event.
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (notify) OnValueChanged.Invoke(value_);
}

float UiSlider::normalizedValue() const {
  float range = maxValue - minValue;
  return range == 0 ? 0.f : std::clamp((value_ - minValue) / range, 0.f, 1.f);
}

void UiSlider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * t);
}

void UiSlider::Start() {
  value_ = Constrain(value_);
  ShowValue();
}

bool UiSlider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool UiSlider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
}

float UiSlider::Step() const {
  if (keyStep > 0) return keyStep;
  return wholeNumbers ? 1.f : std::fabs(maxValue - minValue) * 0.1f;
}

bool UiSlider::HandleNavigate(NavDirection d) {
  bool alongX = d == NavDirection::Left || d == NavDirection::Right;
  if (alongX != Horizontal()) return false;  // the other axis moves the focus
  // The arrow toward the slider's far end raises the value.
  bool raise = Horizontal() ? d == NavDirection::Right : d == NavDirection::Down;
  if (Reversed()) raise = !raise;
  SetValue(value_ + (raise ? Step() : -Step()));
  // True even when the value is already at its limit, so the focus stays on the slider.
  return true;
}

void UiSlider::SetFromPointer(Vec2 canvasPoint) {
  UiRect* r = track.Get() ? track.Get() : Rect();
  if (!r) return;
  Vec2 local = r->ToLocal(canvasPoint);
  Vec2 size = r->size();
  float t =
      Horizontal() ? (size.x > 0 ? local.x / size.x : 0) : (size.y > 0 ? local.y / size.y : 0);
  t = std::clamp(t, 0.f, 1.f);
  // At 150 on a track 200 wide t is 0.75; RightToLeft makes it 0.25, so a range of 0 to 10 gives
  // 2.5.
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void UiSlider::ShowValue() {
  float t = normalizedValue();
  if (UiImage* f = fill.Get()) f->fillAmount = t;
  if (UiRect* h = handle.Get()) {
    float p = Reversed() ? 1 - t : t;
    if (Horizontal()) {
      h->anchorMin.x = h->anchorMax.x = p;
    } else {
      h->anchorMin.y = h->anchorMax.y = p;
    }
  }
}

bool UiSlider::WantsDragAlong(Vec2 move) const {
  const bool across =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  // An exact diagonal stays with the slider.
  return across ? std::fabs(move.x) >= std::fabs(move.y) : std::fabs(move.y) >= std::fabs(move.x);
}

}  // namespace engine
