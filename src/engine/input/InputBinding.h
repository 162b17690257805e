#pragma once

#include <array>
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

// A digital control a binding can read: a key, a gamepad button or an on-screen button.
struct ButtonRef {
  enum class Kind { Key, Gamepad, Virtual, Mouse };
  Kind kind = Kind::Key;
  int index = 0;  // Key, GamepadButton or virtual control slot
};

// Where an action reads its value from.
struct InputBinding {
  enum class Source {
    Button,           // one digital control (key, gamepad button, on-screen button)
    Axis,             // a gamepad axis or trigger
    Stick,            // a gamepad stick, dead zone applied
    Composite,        // four digital controls: up, down, left, right (WASD, d-pad)
    VirtualVector,    // an on-screen stick
    Scroll,           // the mouse wheel this frame
    PointerPosition,  // the mouse, else the first finger, in reference pixels
  };
  Source source = Source::Button;
  ButtonRef button;
  GamepadAxis axis = GamepadAxis::LeftX;
  GamepadStick stick = GamepadStick::Left;
  std::array<ButtonRef, 4> parts{};  // up, down, left, right
  int virtualIndex = -1;
  std::string path;  // as written in the bindings file, for messages and menus
};

}  // namespace engine
