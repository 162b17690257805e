#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::Set(bool down, bool toNext) {
  if (down == held) return;
  held = down;
  bool& edge = toNext ? (down ? nextPressed_ : nextReleased_) : (down ? pressed : released);
  edge = true;
}

void ButtonState::NewFrame(bool keep) {
  if (keep && !kept_ && (pressed || released)) {
    // Nobody read the last frame: its edges are shown once more instead of being lost.
    kept_ = true;
    pressed = pressed || nextPressed_;
    released = released || nextReleased_;
  } else {
    kept_ = false;
    pressed = nextPressed_;
    released = nextReleased_;
  }
  nextPressed_ = false;
  nextReleased_ = false;
}

}  // namespace engine
