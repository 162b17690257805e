/*
 * Loads an area's scene and those of its direct neighbours when the player enters; other colliders
 * are ignored.
 */
#include "game/world/SceneDetails.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/world/PlayerController.h"

namespace game {

void SceneDetails::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<PlayerController>()) return;
  LoadScene();
  if (GameController* gc = GameController::Instance) gc->SetCurrentScene(this);
  for (const auto& s : connectedScenes)
    if (s) s->LoadScene();
}

void SceneDetails::LoadScene() {
  if (isLoaded) return;
  // A failed load leaves the flag false, so the next call tries again.
  isLoaded = engine().LoadScene(gameObject().name, true);
}

}  // namespace game
