#pragma once

namespace game {

// The player's energy budget: its range and the thresholds a spend can cross.
class EnergyRules {
 public:
  static constexpr float kMin = -10;
  static constexpr float kMax = 100;
  static constexpr float kTired = 30;  // no running from here down
  static constexpr float kYawn = 10;   // half-speed steps from here down

  // What one spend did; a spend crossing several thresholds reports each once.
  struct Spend {
    float after = kMax;
    bool tired = false;    // crossed down to kTired
    bool yawn = false;     // crossed down to kYawn
    bool passOut = false;  // at 0 or below after the spend
  };

  static float Clamp(float energy);
  static Spend Use(float energy, int amount);
  // What the energy bar shows, 0..1.
  static float BarFraction(float energy);
};

}  // namespace game
