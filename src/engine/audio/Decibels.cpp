/*
 * Converts levels both ways; NaN and anything at or below silence become exactly 0 or -80 dB,
 * never -infinity.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float DecibelsToLinear(float dB) {
  if (!(dB > kSilentDecibels)) return 0.f;  // also NaN
  return std::pow(10.f, dB / 20.f);
}

float LinearToDecibels(float linear) {
  if (!(linear > 0.f)) return kSilentDecibels;
  float dB = 20.f * std::log10(linear);
  return dB < kSilentDecibels ? kSilentDecibels : dB;
}

}  // namespace engine
