/*
 * Shows the object unless its quest's status equals questStatusToDisable.
 */
#include "game/world/ObjectLoader.h"

#include "engine/scene/GameObject.h"

namespace game {

void ObjectLoader::CheckObject() {
  if (!questStatus) return;
  gameObject().SetActive(questStatus() != questStatusToDisable);
}

}  // namespace game
