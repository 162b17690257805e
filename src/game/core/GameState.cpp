/*
 * Maps each game state to a fixed text name, which the core dump writes.
 */
#include "game/core/GameState.h"

namespace game {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::FreeRoam:
      return "FreeRoam";
    case GameState::Battle:
      return "Battle";
    case GameState::Dialog:
      return "Dialog";
    case GameState::Cutscene:
      return "Cutscene";
    case GameState::PartyScreen:
      return "PartyScreen";
    case GameState::Evolution:
      return "Evolution";
    case GameState::Shop:
      return "Shop";
    case GameState::Fishing:
      return "Fishing";
    case GameState::Building:
      return "Building";
    case GameState::Cloud:
      return "Cloud";
    case GameState::InvStorage:
      return "InvStorage";
    case GameState::TopMenu:
      return "TopMenu";
    case GameState::Cooking:
      return "Cooking";
  }
  // Reached only by a value outside the enumerators, such as 13 cast to GameState; without a
  // default case, compilers can warn when a new state lacks a name.
  return "Unknown";
}

}  // namespace game
