#pragma once

#include <cstdint>

namespace game {

// Where a wild battle was started from.
enum class BattleTrigger : int32_t { LongGrass = 0, Water = 1 };

}  // namespace game
