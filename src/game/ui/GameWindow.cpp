#include "game/ui/GameWindow.h"

namespace game {

void GameWindow::Open() {
  GenericWindow::Open();
  opened = true;
  if (onOpened) onOpened();
}

}  // namespace game
