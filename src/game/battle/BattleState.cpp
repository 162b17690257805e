/*
 * Maps a battle state to its name through a table that must keep the enum's order.
 */
#include "game/battle/BattleState.h"

#include <array>

namespace game {

std::string_view BattleStateName(BattleState state) {
  static constexpr std::array<std::string_view, 10> kNames{
      "Start",       "ActionSelection", "MoveSelection", "RunningTurn",  "Busy",
      "PartyScreen", "BattleOver",      "AboutToUse",    "MoveToForget", "Bag"};
  // A negative value wraps to a huge index, so one bound check covers both ends.
  const auto i = static_cast<size_t>(state);
  return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

}  // namespace game
