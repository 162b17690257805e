#pragma once

#include <string>

#include "engine/ui/UiButton.h"

namespace engine {

// A touch button that also holds the input's virtual button `control` down while pressed,
// so bindings can treat it like a key. Its UiButton events work as usual.
class OnScreenButton : public UiButton {
 public:
  OnScreenButton();

  std::string control = "<OnScreen>/Button";

  bool IsOnScreenControl() const override { return true; }

 private:
  void Write(bool down);
};

}  // namespace engine
