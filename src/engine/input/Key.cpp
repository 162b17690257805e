/*
 * Converts between keys and their text names through one table indexed by the key's enum value.
 * KeyFromName searches the table for a name and turns the matching index into a key, while KeyName
 * uses the key as the index directly. Both therefore depend on the table keeping exactly the order
 * of the Key enum.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {

// Entry i names the key whose enum value is i, so a key added to the enum needs its name inserted
// at the same place here. A missing entry still compiles: names after the gap shift to the wrong
// keys and the last slot is left a null pointer, which the comparison in KeyFromName must not
// meet.
constexpr std::array<const char*, kKeyCount> kNames = {"None",        "A",
                                                       "B",           "C",
                                                       "D",           "E",
                                                       "F",           "G",
                                                       "H",           "I",
                                                       "J",           "K",
                                                       "L",           "M",
                                                       "N",           "O",
                                                       "P",           "Q",
                                                       "R",           "S",
                                                       "T",           "U",
                                                       "V",           "W",
                                                       "X",           "Y",
                                                       "Z",           "0",
                                                       "1",           "2",
                                                       "3",           "4",
                                                       "5",           "6",
                                                       "7",           "8",
                                                       "9",           "Up",
                                                       "Down",        "Left",
                                                       "Right",       "Space",
                                                       "Return",      "Escape",
                                                       "Tab",         "Backspace",
                                                       "Delete",      "Insert",
                                                       "Home",        "End",
                                                       "PageUp",      "PageDown",
                                                       "LeftShift",   "RightShift",
                                                       "LeftCtrl",    "RightCtrl",
                                                       "LeftAlt",     "RightAlt",
                                                       "F1",          "F2",
                                                       "F3",          "F4",
                                                       "F5",          "F6",
                                                       "F7",          "F8",
                                                       "F9",          "F10",
                                                       "F11",         "F12",
                                                       "Minus",       "Equals",
                                                       "LeftBracket", "RightBracket",
                                                       "Semicolon",   "Quote",
                                                       "Comma",       "Period",
                                                       "Slash",       "Backslash",
                                                       "Backquote",   "KeypadEnter"};

}  // namespace

// Compares whole names, case included, in a linear scan: "7" matches entry 34, which is
// Key::Digit7, while "w" matches nothing.
std::optional<Key> KeyFromName(std::string_view name) {
  // Starts at 1 to pass over "None", so that text counts as unknown instead of giving Key::None.
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<Key>(i);
  }
  return std::nullopt;
}

// The returned text is a string literal, so callers may keep the pointer and need not free it.
const char* KeyName(Key key) {
  // The cast to an unsigned type turns a negative value into a huge one, so the single upper check
  // catches both ends. Key::Count equals the table size and also reads as "None".
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace engine
