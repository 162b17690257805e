#include "game/world/MapSign.h"

#include <memory>

#include "game/core/GameController.h"

namespace game {

engine::Co MapSign::Interact() {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  auto chosen = std::make_shared<int>(0);
  engine::Co shown = gc->hooks.dialogue.showDialogText(text, {}, chosen);
  co_await shown;
}

}  // namespace game
