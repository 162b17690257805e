#pragma once

namespace engine {
class Engine;
}

namespace game {

class SettingsMenu;

// The settings menu's widgets: a panel of rows in a scroll view (inside the round face on a
// watch), each control wired to its SettingsMenu operation, with Back under the list.
struct SettingsMenuBuilder {
  static SettingsMenu& Build(engine::Engine& engine);
};

}  // namespace game
