#pragma once

#include "game/zephlets/ZephletType.h"

namespace game {

// Damage multipliers: rows are the move's element, columns the defender's. Not symmetric.
class TypeChart {
 public:
  // 1 when either element is None.
  static float GetEffectiveness(ZephletType attType, ZephletType defType);
};

}  // namespace game
