#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys by position (a US layout names them). Names are what bindings and input
// scripts use: "W", "7", "Space", "LeftShift", "F1".
enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Up,
  Down,
  Left,
  Right,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Semicolon,
  Quote,
  Comma,
  Period,
  Slash,
  Backslash,
  Backquote,
  KeypadEnter,
  Count
};

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

// Exact names ("LeftShift", "W", "3"); nothing for unknown text or "None".
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace engine
