#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::Set(bool down, bool toNext) {
  if (down == held) return;
  held = down;
  if (toNext) {
    (down ? nextPressed_ : nextReleased_) = true;
  } else {
    (down ? pressed : released) = true;
    (down ? pressedFresh_ : releasedFresh_) = true;
  }
}

void ButtonState::NewFrame(bool keep) {
  if (keep) {
    // Nobody read the last frame: its new edges are shown once more instead of being lost.
    pressed = pressedFresh_ || nextPressed_;
    released = releasedFresh_ || nextReleased_;
    pressedFresh_ = releasedFresh_ = false;
  } else {
    pressed = pressedFresh_ = nextPressed_;
    released = releasedFresh_ = nextReleased_;
  }
  nextPressed_ = false;
  nextReleased_ = false;
}

}  // namespace engine
