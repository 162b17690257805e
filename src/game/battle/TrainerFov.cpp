/*
 * Reports a trainer to GameController when the player steps into its view, unless that trainer is
 * already beaten.
 */
#include "game/battle/TrainerFov.h"

#include "game/battle/TrainerController.h"
#include "game/core/GameController.h"

namespace game {

void TrainerFov::OnPlayerTriggered(PlayerController&) {
  GameController* gc = GameController::Instance;
  if (!gc || !trainer || trainer->battleLost) return;
  gc->OnEnterTrainersView(*trainer);
}

}  // namespace game
