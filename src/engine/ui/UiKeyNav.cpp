/*
 * Turns a held direction into single moves with a timer, while submit and cancel pass through as
 * fresh presses. Read has to run once a frame, since held_, heldFor_ and nextRepeat_ carry the
 * hold from one call to the next. Each command looks for its own action first, so loading one
 * action does not turn off the fallback keys of the others.
 */
#include "engine/ui/UiKeyNav.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

namespace engine {

UiKeyNav::Commands UiKeyNav::Read(const Input& input, float realDelta) {
  Commands out;
  int dir = HeldDirection(input);
  // A change from one direction straight to another also restarts the delay; a release only resets
  // the state.
  if (dir != held_) {
    held_ = dir;
    heldFor_ = 0;
    nextRepeat_ = repeatDelay;
    out.move = dir >= 0;
  } else if (dir >= 0) {
    heldFor_ += realDelta;
    // With the default settings a hold moves at 0, 0.4, 0.5 and 0.6 seconds. Adding the interval
    // to the due time, not to the current time, keeps the pace from drifting with frame length; a
    // long frame still gives one move.
    if (heldFor_ + 1e-5f >= nextRepeat_) {
      out.move = true;
      nextRepeat_ += repeatInterval;
    }
  }
  // Only meaningful when move is true; with nothing held it is Up, so the cast stays in range.
  out.direction = static_cast<NavDirection>(dir < 0 ? 0 : dir);
  out.submit = SubmitPressed(input);
  out.cancel = CancelPressed(input);
  return out;
}

int UiKeyNav::DirectionOf(Vec2 v) {
  constexpr float kPress = 0.5f;
  if (std::fabs(v.x) < kPress && std::fabs(v.y) < kPress) return -1;
  // A tie goes to the vertical axis, so (1, 1) gives Up.
  if (std::fabs(v.x) > std::fabs(v.y)) {
    return static_cast<int>(v.x > 0 ? NavDirection::Right : NavDirection::Left);
  }
  return static_cast<int>(v.y > 0 ? NavDirection::Up : NavDirection::Down);
}

int UiKeyNav::HeldDirection(const Input& input) {
  if (const InputAction* a = input.FindAction("UI/Navigate")) return DirectionOf(a->ReadVector2());
  auto held = [&](Key k1, Key k2, GamepadButton b) {
    return input.GetKey(k1) || input.GetKey(k2) || input.GetGamepadButton(b);
  };
  // Stick and buttons are summed, so opposite keys held together cancel out.
  Vec2 v = input.ReadStick(GamepadStick::Left);
  if (held(Key::Up, Key::W, GamepadButton::DPadUp)) v.y += 1;
  if (held(Key::Down, Key::S, GamepadButton::DPadDown)) v.y -= 1;
  if (held(Key::Left, Key::A, GamepadButton::DPadLeft)) v.x -= 1;
  if (held(Key::Right, Key::D, GamepadButton::DPadRight)) v.x += 1;
  return DirectionOf(v);
}

bool UiKeyNav::SubmitPressed(const Input& input) {
  if (const InputAction* a = input.FindAction("UI/Submit")) return a->WasPressedThisFrame();
  return input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter) ||
         input.GetGamepadButtonDown(GamepadButton::South);
}

bool UiKeyNav::CancelPressed(const Input& input) {
  if (const InputAction* a = input.FindAction("UI/Cancel")) return a->WasPressedThisFrame();
  return input.GetKeyDown(Key::Escape) || input.GetGamepadButtonDown(GamepadButton::East);
}

}  // namespace engine
