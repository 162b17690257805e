/*
 * Turns a tween's progress in time into progress in value, one formula per ease, and translates
 * between eases and their content names. Evaluate clamps its input and answers both ends itself,
 * so for real numbers Curve and its helpers only work strictly between 0 and 1. The two name
 * functions share one table indexed by the enum's numeric value.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;  // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Entries must stay in the declaration order of Ease, because the name functions cast between
// index and enum. An ease inserted in one place only would shift the later names onto the wrong
// curves.
constexpr std::array<std::string_view, 16> kNames = {
    "Linear",    "InSine",   "OutSine",   "InOutSine",  "InQuad", "OutQuad",
    "InOutQuad", "InCubic",  "OutCubic",  "InOutCubic", "InBack", "OutBack",
    "InOutBack", "InBounce", "OutBounce", "InOutBounce"};

// Four parabolas, each centred by its shift of t, that meet at height 1. At t = 1/2.75 the first
// gives 7.5625 / 7.5625 = 1; the second starts there with t = -0.5/2.75 and gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOutBack(float t) {
  if (t < 0.5f) {
    float u = 2 * t;
    return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
  }
  float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::OutSine:
      return std::sin(t * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // Ends are exact whatever the curve's rounding, so tweens land on their target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  // A value beyond the table reads as Linear, in line with Curve, which returns t unchanged for
  // it.
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
