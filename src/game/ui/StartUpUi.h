#pragma once

#include <functional>

namespace engine {
class Engine;
class JsonWriter;
}  // namespace engine

namespace game {

class ErrorWindow;
class GameController;
class GameWindow;
class SaveLoad;
class SplashWindow;
class StartWindow;
class WindowManager;

struct StartUpOptions {
  // False: the error window only (a tester's start goes straight into the game).
  bool showTitle = true;
  std::function<void()> openGame;  // the game window's first map, before it opens
  std::function<void()> openSettings;
  // The game window to open after the title; none: an empty slot that only opens the map.
  GameWindow* gameWindow = nullptr;
};

struct StartUp {
  ErrorWindow& errorWindow;
  WindowManager* windows = nullptr;  // the rest only with showTitle
  SplashWindow* splash = nullptr;
  StartWindow* title = nullptr;
  GameWindow* gameWindow = nullptr;
};

// The error window and the exception manager over everything; with the title, the window
// manager opening the splash screen, then the title, then the game window.
StartUp CreateStartUp(engine::Engine& engine, GameController& controller, SaveLoad& saves,
                      const StartUpOptions& options);

// title {screen: "splash", "title", "intro" or "error"}, while no game has started.
void WriteTitleDump(const StartUp& startUp, const SaveLoad& saves, engine::JsonWriter& out);

}  // namespace game
