#pragma once

namespace engine {
class Engine;
}

namespace game {

class EnergyBar;
class GameController;
struct PartContext;
class PlayerController;
class SleepMenu;

struct SleepUi {
  SleepMenu& menu;
  EnergyBar& energyBar;
};

// The sleep menu (hidden) and the energy bar of the game window, laid out for the platform,
// with the sleep hooks plugged in. Call after CreateWorld.
SleepUi CreateSleepUi(engine::Engine& engine, GameController& controller, PlayerController& player);

// With a player: the on-screen controls, the sleep menu and energy bar, the energy's share
// of the save and the sleep menu's dump.
bool InstallSleep(PartContext& context);

}  // namespace game
