/*
 * Keeps a known move's PP in range and derives its power from the base power and its mastery.
 */
#include "game/zephlets/Move.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game {

namespace {
constexpr std::array<int, 10> kMasteryLevels = {6, 11, 24, 47, 82, 131, 196, 279, 382, 506};
}

int Move::MaxPP() const {
  // Never negative, because std::clamp in the PP setters needs an upper bound that is not below 0.
  return std::max(0, base_->pp);
}

void Move::SetPP(int pp) {
  pp_ = std::clamp(pp, 0, MaxPP());
}

// In 64 bits: a recovery amount added to any PP must not overflow.
void Move::IncreasePP(int amount) {
  pp_ = static_cast<int>(std::clamp<int64_t>(int64_t{pp_} + amount, 0, MaxPP()));
}

int Move::GetMovePower() const {
  return static_cast<int>(
      std::min<int64_t>(int64_t{base_->power} + 2 * GetLevelFromExp(), INT32_MAX));
}

// The level is the index of the last threshold strictly below mastery: 12 exceeds 6 and 11 and
// gives 1, which adds 2 power.
int Move::GetLevelFromExp() const {
  int level = 0;
  for (size_t i = 0; i < kMasteryLevels.size() && kMasteryLevels[i] < mastery; ++i) {
    level = static_cast<int>(i);
  }
  return level;
}

}  // namespace game
