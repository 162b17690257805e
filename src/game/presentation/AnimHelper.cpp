/*
 * Lets animation events hide their object or play a named clip; without an AnimationPlayer clip
 * requests do nothing.
 */
#include "game/presentation/AnimHelper.h"

#include "engine/render/AnimationPlayer.h"
#include "engine/scene/GameObject.h"

namespace game {

void AnimHelper::TurnOffObject() {
  gameObject().SetActive(false);
}

void AnimHelper::SetTrigger(const char* name) {
  if (auto* player = gameObject().GetComponent<engine::AnimationPlayer>()) player->Play(name, true);
}

}  // namespace game
