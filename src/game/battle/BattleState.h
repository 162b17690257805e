#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class BattleState : int32_t {
  Start = 0,
  ActionSelection = 1,
  MoveSelection = 2,
  RunningTurn = 3,
  Busy = 4,
  PartyScreen = 5,
  BattleOver = 6,
  AboutToUse = 7,
  MoveToForget = 8,
  Bag = 9,
};

// What the player chose for a turn.
enum class BattleAction : int32_t { Move = 0, SwitchMon = 1, UseItem = 2, Run = 3 };

std::string_view BattleStateName(BattleState state);

}  // namespace game
