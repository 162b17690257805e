#include "game/zephlets/Move.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array<int, 10> kMasteryLevels = {6, 11, 24, 47, 82, 131, 196, 279, 382, 506};
}

void Move::IncreasePP(int amount) {
  PP = std::clamp(PP + amount, 0, std::max(0, base_->pp));
}

int Move::GetMovePower() const {
  return base_->power + 2 * GetLevelFromExp();
}

int Move::GetLevelFromExp() const {
  int level = 0;
  for (size_t i = 0; i < kMasteryLevels.size() && kMasteryLevels[i] < mastery; ++i) {
    level = static_cast<int>(i);
  }
  return level;
}

}  // namespace game
