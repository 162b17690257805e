#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiImage;
class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// A value between minValue and maxValue, set by pressing or dragging along its track (its
// own rect unless track is set) or stepped by the arrow keys of its axis while focused.
// The fill image's fillAmount and the handle's anchors follow the value.
class UiSlider : public UiSelectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  float keyStep = 0;  // 0: 1 for whole numbers, else a tenth of the range
  Ref<UiImage> fill;
  Ref<UiRect> handle;
  Ref<UiRect> track;
  Event<float> OnValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); raises OnValueChanged only for a real change.
  void SetValue(float v, bool notify = true);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Start() override;
  bool WantsDrag() const override { return true; }
  // Along its own axis; a drag across it scrolls the list it sits in.
  bool WantsDragAlong(Vec2 move) const override;
  void HandlePointerDown(const UiPointerEvent& e) override { SetFromPointer(e.position); }
  void HandleDrag(const UiPointerEvent& e) override { SetFromPointer(e.position); }
  bool HandleNavigate(NavDirection direction) override;

 private:
  bool Horizontal() const;
  bool Reversed() const;
  float Step() const;
  float Constrain(float v) const;
  void SetFromPointer(Vec2 canvasPoint);
  void ShowValue();
  float value_ = 0;
};

}  // namespace engine
