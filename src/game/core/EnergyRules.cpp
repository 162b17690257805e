/*
 * Applies an energy cost, limits the result to the range and reports which thresholds it crossed.
 */
#include "game/core/EnergyRules.h"

#include <algorithm>

namespace game {

float EnergyRules::Clamp(float energy) {
  return std::clamp(energy, kMin, kMax);
}

EnergyRules::Spend EnergyRules::Use(float energy, int amount) {
  Spend s;
  s.after = Clamp(energy - static_cast<float>(amount));
  // From 35, a cost of 10 gives 25 and sets tired; the next spend starts below the threshold and
  // does not.
  s.tired = energy > kTired && s.after <= kTired;
  s.yawn = energy > kYawn && s.after <= kYawn;
  s.passOut = s.after <= 0;
  return s;
}

float EnergyRules::BarFraction(float energy) {
  return std::clamp(energy / kMax, 0.f, 1.f);
}

}  // namespace game
