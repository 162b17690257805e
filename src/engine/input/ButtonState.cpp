#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::Apply(View& view, bool down) {
  if (down) {
    if (view.releaseLater) {
      view.releaseLater = false;  // down again before the release showed: still held
    } else if (!view.held) {
      view.held = view.pressed = true;
    }
    return;
  }
  if (!view.held || view.releaseLater) return;
  if (view.pressed) {
    view.releaseLater = true;  // pressed this frame: held for it, released in the next
  } else {
    view.held = false;
    view.released = true;
  }
}

ButtonState::View ButtonState::Following(const View& view) {
  View next;
  next.held = view.held && !view.releaseLater;
  next.released = view.releaseLater;
  return next;
}

void ButtonState::Show(const View& view) {
  current_ = view;
  held = view.held;
  pressed = view.pressed;
  released = view.released;
}

void ButtonState::Set(bool down, bool toNext) {
  if (!toNext) {
    View before = current_;
    Apply(current_, down);
    if (before.held != current_.held || before.releaseLater != current_.releaseLater) {
      fresh_ = true;
    }
    Show(current_);
    return;
  }
  if (!nextStarted_) {
    next_ = Following(current_);
    nextStarted_ = true;
  }
  Apply(next_, down);
}

void ButtonState::NewFrame(bool keep) {
  if (nextStarted_) {
    Show(next_);
    nextStarted_ = false;
  } else if (keep && fresh_) {
    // Nobody read the last frame: its new edges are shown once more instead of being lost.
    fresh_ = false;
    return;
  } else {
    Show(Following(current_));
  }
  fresh_ = pressed || released;
}

}  // namespace engine
