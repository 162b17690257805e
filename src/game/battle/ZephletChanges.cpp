/*
 * Small direct edits to a monster or a move, which the battle reaches through the inline functions
 * of the header.
 */
#include "game/battle/ZephletChanges.h"

#include <climits>
#include <cstdint>

#include "game/zephlets/Zephlet.h"

namespace game {

// Summed in 64 bits so that a large gain stops at INT32_MAX: 2147483600 plus 100 gives 2147483647.
void ZephletChanges::GrantExp(Zephlet& mon, int gain) {
  const int64_t total = int64_t{mon.exp} + gain;
  mon.exp = static_cast<int>(total > INT32_MAX ? INT32_MAX : total);
}

void ZephletChanges::UseUpPP(Move& move) {
  move.IncreasePP(-1);
}

void ZephletChanges::MarkLevelled(Zephlet& mon) {
  mon.didLevelLastBattle = true;
}

// The caller must pass the index of an existing move.
void ZephletChanges::ReplaceMove(Zephlet& mon, int index, const MoveBase& newMove) {
  mon.Moves[static_cast<size_t>(index)] = Move(newMove);
}

void ZephletChanges::AddMastery(Zephlet& mon, int counter) {
  ++mon.masteries[static_cast<size_t>(counter)];
}

}  // namespace game
