#pragma once

namespace engine {
class Engine;
}

namespace game {

class EnergyBar;
class GameController;
class PlayerController;
class SleepMenu;

struct SleepUi {
  SleepMenu& menu;
  EnergyBar& energyBar;
};

// The sleep menu (hidden) and the energy bar of the game window, laid out for the platform,
// with the sleep hooks plugged in. Call after CreateWorld.
SleepUi CreateSleepUi(engine::Engine& engine, GameController& controller, PlayerController& player);

}  // namespace game
