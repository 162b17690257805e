#pragma once

#include <string>

namespace engine {
class Engine;
class JsonWriter;
class PlainStore;
}  // namespace engine

namespace game {

class GameController;
class GameWindow;
class MapManager;
struct PartContext;
class OnScreenControls;
class PlayerController;
class SaveLoad;
class SettingsMenu;

struct GameWindowOptions {
  engine::PlainStore* plain = nullptr;  // the settings
  SaveLoad* saves = nullptr;
  OnScreenControls* controls = nullptr;  // the touch screen's interact and menu buttons
  PlayerController* player = nullptr;
  MapManager* maps = nullptr;
  std::string communityUrl;  // build settings: the web pages of the settings menu
  std::string supportUrl;
};

struct GameWindowUi {
  GameWindow& window;
  SettingsMenu& settings;
};

// Builds the game window (top button, watch, its buttons) and the settings menu, and plugs
// the controller's game window hooks, the player's interact button hooks and the maps'
// tutorial and start-of-game settings. Call after the world, the on-screen controls and the
// items, which plug the bag menu that this wraps.
GameWindowUi InstallGameWindowHooks(engine::Engine& engine, GameController& controller,
                                    const GameWindowOptions& options);

// gameWindow {topMenu: the watch shown, menu: "party", "bag", "settings" or null, state}.
void WriteGameWindowDump(const GameWindow& window, engine::JsonWriter& out);

// After the items (the watch wraps their bag menu): the watch, the settings menu over the
// context's stores and its dump.
bool InstallGameWindow(PartContext& context);

}  // namespace game
