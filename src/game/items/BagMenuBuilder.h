#pragma once

namespace engine {
class Engine;
}

namespace game {

class HotBarMenu;
class InventoryUI;

struct BagMenuWidgets {
  InventoryUI& menu;
  HotBarMenu& hotBar;
};

// The bag menu's widgets (grid, details, buttons, count selector) and the hot bar, on their
// own canvases in the engine's active scene; the grid and the buttons are wired to the menu.
// On touch platforms the on-screen controls' bag button opens the bag (ui/OnScreenControls).
class BagMenuBuilder {
 public:
  static BagMenuWidgets Build(engine::Engine& engine);
};

}  // namespace game
