#pragma once

namespace engine {
class Engine;
}

namespace game {

class GameWindow;

// The game window's widgets: on the desktop the top button at the top centre (touch
// screens use the on-screen menu button), and the watch: its back and front pictures and
// the buttons on its face (party, bag, settings, close), centred, inside a round screen.
struct GameWindowBuilder {
  static GameWindow& Build(engine::Engine& engine);
};

}  // namespace game
