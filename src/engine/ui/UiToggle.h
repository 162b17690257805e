#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiGraphic;

// An on/off switch: a click or submit flips it. The checkmark's object is shown while on.
class UiToggle : public UiSelectable {
 public:
  Ref<UiGraphic> checkmark;
  Event<bool> OnValueChanged;

  bool isOn() const { return isOn_; }
  // Raises OnValueChanged only for a real change, and only when notify.
  void SetIsOn(bool on, bool notify = true);

  void Start() override { ShowCheckmark(); }
  void HandleClick(const UiPointerEvent&) override { SetIsOn(!isOn_); }
  void HandleSubmit() override { SetIsOn(!isOn_); }

 private:
  void ShowCheckmark();
  bool isOn_ = false;
};

}  // namespace engine
