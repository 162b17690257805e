/*
 * Asks for the dialogue manager on each call; without it or its name hook the name is "Player".
 */
#include "game/npcs/NpcServices.h"

#include "game/story/DialogueManager.h"

namespace game {

DialogueManager* NpcServices::dialogue() const {
  return DialogueManager::Instance;
}

std::string NpcServices::PlayerName() const {
  const DialogueManager* d = dialogue();
  return d && d->playerName ? d->playerName() : std::string("Player");
}

}  // namespace game
