/*
 * Gives the game one lasting set of essential objects: the spawner searches the roots of the
 * engine's scenes for the marker component and instantiates the template only if none is found.
 * The marker keeps the topmost object above it across scene loads.
 */
#include "game/world/EssentialObjects.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace game {

void EssentialObjects::Awake() {
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  engine().DontDestroyOnLoad(*root);
}

bool EssentialObjSpawner::EssentialObjectsExist(engine::Engine& engine) {
  for (const auto& scene : engine.scenes()) {
    for (const auto& root : scene->roots()) {
      if (root->IsDestroyed()) continue;
      if (root->GetComponentInChildren<EssentialObjects>()) return true;
    }
  }
  return false;
}

void EssentialObjSpawner::Awake() {
  if (EssentialObjectsExist(engine())) return;
  engine::GameObject* made = engine().templates().Instantiate(essentialObjectsPrefab);
  if (!made) {
    engine().log().Error("no template \"" + essentialObjectsPrefab +
                         "\" for the essential objects");
    return;
  }
  made->SetPosition({0, 0});
  // Without the marker, the next spawner would find nothing and make a second set.
  if (!made->GetComponent<EssentialObjects>()) made->AddComponent<EssentialObjects>();
}

}  // namespace game
