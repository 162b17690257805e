#pragma once

#include "engine/ui/UiGeometry.h"

namespace engine {

class Input;

// Turns keys and gamepad into ui commands once a frame: a held direction moves at once,
// then repeats after repeatDelay every repeatInterval (real seconds). The bindings' "UI"
// actions Navigate, Submit and Cancel are used when loaded; otherwise arrows and WASD, the
// d-pad and left stick, Return (and keypad Enter) or the south button to submit, Escape or
// the east button to cancel.
class UiKeyNav {
 public:
  struct Commands {
    bool move = false;
    NavDirection direction = NavDirection::Up;
    bool submit = false;
    bool cancel = false;
  };

  float repeatDelay = 0.4f;
  float repeatInterval = 0.1f;

  Commands Read(const Input& input, float realDelta);

 private:
  // -1 for none, else a NavDirection.
  static int HeldDirection(const Input& input);
  static int DirectionOf(Vec2 v);  // y up
  static bool SubmitPressed(const Input& input);
  static bool CancelPressed(const Input& input);
  int held_ = -1;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
};

}  // namespace engine
