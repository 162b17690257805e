#pragma once

#include <functional>

#include "game/ui/GenericWindow.h"

namespace game {

// The in-game window's slot in the window manager: opening it hands the screen to the
// world (the start-up windows close as it opens). LATER(window): the top menu, the watch
// and the in-game interface.
class GameWindow : public GenericWindow {
 public:
  std::function<void()> onOpened;
  bool opened = false;

  void Open() override;
};

}  // namespace game
