#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiRect;

// A touch stick: its rect is the base, knob (a child anchored at the base's centre) follows
// the finger that pressed the base up to `radius` reference pixels away. The vector (length
// <= 1, y up like a gamepad stick, zero inside deadZone) goes to the input's virtual
// control; releasing, hiding or losing the finger returns it to the centre.
class OnScreenStick : public UiSelectable {
 public:
  OnScreenStick() { navigation = NavMode::None; }

  std::string control = "<OnScreen>/Stick";
  float radius = 40;
  float deadZone = 0.1f;  // a fraction of radius
  Ref<UiRect> knob;

  Vec2 value() const { return value_; }

  bool WantsDrag() const override { return true; }
  bool IsOnScreenControl() const override { return true; }
  void HandlePointerDown(const UiPointerEvent& e) override;
  void HandleDrag(const UiPointerEvent& e) override;
  void HandlePointerUp(const UiPointerEvent& e) override;
  void HandleCancel() override;

 private:
  void MoveTo(Vec2 canvasPoint);
  void Reset();
  void Write(Vec2 v);
  int finger_ = 0;
  bool held_ = false;
  Vec2 value_;
};

}  // namespace engine
