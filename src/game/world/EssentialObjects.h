#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Marks the object every scene needs; it survives scene loads.
class EssentialObjects : public engine::Component {
 public:
  void Awake() override;
};

// Makes the essential objects from their template at the origin unless they exist already.
class EssentialObjSpawner : public engine::Component {
 public:
  std::string essentialObjectsPrefab = "EssentialObjects";

  void Awake() override;
  static bool EssentialObjectsExist(engine::Engine& engine);
};

}  // namespace game
