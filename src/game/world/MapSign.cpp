/*
 * Shows the sign's text and waits for the dialogue; without a controller it ends at once.
 */
#include "game/world/MapSign.h"

#include "game/core/GameController.h"

namespace game {

engine::Co MapSign::Interact() {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  engine::CoOf<int> shown = gc->hooks.dialogue.showDialogText(text, {});
  co_await shown;
}

}  // namespace game
