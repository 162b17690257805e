#include "game/zephlets/ZephletBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

int ZephletBase::ExpForLevel(GrowthRate rate, int level) {
  // 64-bit with truncating division gives the 32-bit results wherever those do not overflow.
  // Beyond a million the 32-bit clamp applies anyway; this keeps n^3 inside 64 bits.
  int64_t n = std::clamp(level, -1000000, 1000000);
  int64_t n3 = n * n * n;
  int64_t total = 0;
  switch (rate) {
    case GrowthRate::Fast:
      total = n3;
      break;
    case GrowthRate::Medium:
      total = 4 * n3 / 5;
      break;
    case GrowthRate::MediumSlow:
      total = 6 * n3 / 5 - 15 * n * n + 100 * n - 140;
      break;
    default:
      total = 5 * n3 / 4;
      break;
  }
  total = std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
  return static_cast<int>(total);
}

}  // namespace game
