/*
 * Translates gamepad buttons and axes to their fixed names and back, through two tables indexed by
 * enum value and one shared exact, case-sensitive search.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace engine {

namespace {

// Entry i names enum value i, so a change to the enum's order needs the same change here. The
// array takes its size from Count: an enumerator added without a name leaves a null entry at the
// end.
constexpr std::array<const char*, kGamepadButtonCount> kButtonNames = {
    "South",    "East",         "West",          "North",          "Start",           "Back",
    "Guide",    "LeftShoulder", "RightShoulder", "LeftStickPress", "RightStickPress", "DPadUp",
    "DPadDown", "DPadLeft",     "DPadRight"};

constexpr std::array<const char*, kGamepadAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

template <typename E, size_t N>
std::optional<E> Find(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  return Find<GamepadButton>(kButtonNames, name);
}

// Count and values beyond it give an empty string, not null.
const char* GamepadButtonName(GamepadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kButtonNames.size() ? kButtonNames[i] : "";
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  return Find<GamepadAxis>(kAxisNames, name);
}

const char* GamepadAxisName(GamepadAxis axis) {
  auto i = static_cast<size_t>(axis);
  return i < kAxisNames.size() ? kAxisNames[i] : "";
}

}  // namespace engine
