/*
 * Sets the character's mud flag first, then has its walk speed set again; interacting does
 * nothing.
 */
#include "game/world/Mud.h"

#include "game/world/Character.h"
#include "game/world/PlayerController.h"

namespace game {

engine::Co Mud::Interact() {
  co_return;
}

void Mud::OnPlayerTriggered(PlayerController& player) {
  Character* ch = player.character();
  if (!ch) return;
  ch->isInMud = true;
  ch->SetWalkSpeed();
}

}  // namespace game
