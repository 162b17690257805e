#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Engine;
}

namespace game {

// The number that rises over a monster hit for damage, drawn with the shared digit pictures.
class DamageText {
 public:
  static constexpr int kMaxDigits = 4;
  static constexpr float kRise = 0.5f;
  static constexpr float kRiseTime = 0.5f;

  // The damage's decimal digits, ones first, at most four (a larger number keeps its last
  // four); 0 is a single 0.
  static std::vector<int> Digits(int damage);
  // Shown 1 above `unit`, rising to 1.5 above it and then removed.
  static void Show(engine::Engine& engine, engine::Vec2 unit, int damage);
};

}  // namespace game
