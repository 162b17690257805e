#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Buttons by position: South is the bottom face button.
enum class GamepadButton {
  South,
  East,
  West,
  North,
  Start,
  Back,
  Guide,
  LeftShoulder,
  RightShoulder,
  LeftStickPress,
  RightStickPress,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

// Stick axes run -1..1 with y up; triggers run 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadStick { Left, Right };

constexpr size_t kGamepadButtonCount = static_cast<size_t>(GamepadButton::Count);
constexpr size_t kGamepadAxisCount = static_cast<size_t>(GamepadAxis::Count);

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
const char* GamepadButtonName(GamepadButton button);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
const char* GamepadAxisName(GamepadAxis axis);

}  // namespace engine
