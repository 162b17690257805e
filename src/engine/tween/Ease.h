#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// How a tween's progress (0..1 in time) maps to progress in value. Back overshoots,
// Bounce settles with bounces; In eases at the start, Out at the end.
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// f(0) = 0 and f(1) = 1 for every ease; t is clamped to 0..1.
float Evaluate(Ease ease, float t);
// Content names the ease by its member name ("OutBack").
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
