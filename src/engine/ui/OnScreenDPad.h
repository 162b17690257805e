#pragma once

#include <string>

#include "engine/ui/UiSelectable.h"

namespace engine {

// A touch d-pad: the finger's side of the centre (the larger axis wins) gives one of four
// unit vectors, y up; inside deadZone (a fraction of the half size) or on release, zero.
class OnScreenDPad : public UiSelectable {
 public:
  OnScreenDPad() { navigation = NavMode::None; }

  std::string control = "<OnScreen>/DPad";
  float deadZone = 0.2f;

  Vec2 value() const { return value_; }

  bool WantsDrag() const override { return true; }
  bool IsOnScreenControl() const override { return true; }
  void HandlePointerDown(const UiPointerEvent& e) override;
  void HandleDrag(const UiPointerEvent& e) override;
  void HandlePointerUp(const UiPointerEvent& e) override;
  void HandleCancel() override;

 private:
  void MoveTo(Vec2 canvasPoint);
  void Write(Vec2 v);
  int finger_ = 0;
  bool held_ = false;
  Vec2 value_;
};

}  // namespace engine
