#pragma once

#include <cstdint>

namespace game {

// Who receives the frame: the game controller's state machine.
enum class GameState : int32_t {
  FreeRoam = 0,
  Battle = 1,
  Dialog = 2,
  Cutscene = 3,
  PartyScreen = 4,
  Evolution = 5,
  Shop = 6,
  Fishing = 7,
  Building = 8,
  Cloud = 9,
  InvStorage = 10,
  TopMenu = 11,
  Cooking = 12,
};

const char* GameStateName(GameState state);

}  // namespace game
