#pragma once

#include <array>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

namespace game {

// Horizontal bars (health, energy, progress) and the colours of health and conditions.
class Bars {
 public:
  static constexpr engine::Color kGreen{0.31f, 0.78f, 0.35f, 1};
  static constexpr engine::Color kYellow{0.95f, 0.8f, 0.2f, 1};
  static constexpr engine::Color kRed{0.9f, 0.25f, 0.2f, 1};
  // By condition number: none, then psn, brn, slp, par, frz, con.
  static constexpr std::array<engine::Color, 6> kStatusColors{{
      {0.66f, 0.33f, 0.78f, 1},  // poisoned
      {0.93f, 0.45f, 0.2f, 1},   // burnt
      {0.55f, 0.6f, 0.7f, 1},    // asleep
      {0.95f, 0.82f, 0.2f, 1},   // paralysed
      {0.45f, 0.78f, 0.95f, 1},  // frozen
      {0.85f, 0.4f, 0.65f, 1},   // confused
  }};

  // The bar's x scale becomes curr / max (0 for curr 0 or no max), its y scale stays; with
  // changeColor its sprite or image takes GetHealthColor of the two as whole numbers.
  static void UpdateAnyBarHorizontal(engine::GameObject& bar, float curr, float max,
                                     bool changeColor);
  // Green above 30 %, yellow above 10 %, red at 10 % and below (and with no maximum).
  static engine::Color GetHealthColor(int curr, int max);
  // The colour of a condition by its number (0 none: white; 1..6 the list; others white).
  static engine::Color GetStatusColor(int condition);
};

}  // namespace game
