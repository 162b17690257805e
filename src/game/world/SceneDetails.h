#pragma once

#include <vector>

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// An area of the scene that loads other scenes: entering it loads the scene named like its
// object (added to the loaded ones) and its connected scenes, and makes it the current
// scene. Scenes are never unloaded.
class SceneDetails : public engine::Component, public engine::TriggerHandler {
 public:
  std::vector<engine::Ref<SceneDetails>> connectedScenes;
  bool isLoaded = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void LoadScene();
};

}  // namespace game
