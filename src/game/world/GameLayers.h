#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// The layer masks every world query uses, read from the engine's physics layers by name.
class GameLayers : public engine::Component {
 public:
  static GameLayers* i;

  // The physics layers the world's content names (map layers, objects, doors).
  static constexpr int kSolidLayer = 9;
  static constexpr int kInteractableLayer = 8;   // a closed door
  static constexpr int kInteractWalkLayer = 16;  // an open door
  static constexpr int kGrassLayer = 10;
  static constexpr int kPlayerLayer = 11;
  static constexpr int kFovLayer = 12;
  static constexpr int kPortalLayer = 13;
  static constexpr int kTriggerLayer = 14;
  static constexpr int kLedgeLayer = 15;
  static constexpr int kWaterLayer = 17;
  static constexpr int kFarmLayer = 18;

  // Gives the layers above their names ("SolidObjects", "Interactable", ...).
  static void NameLayers(engine::PhysicsWorld& physics);

  engine::LayerMask solidObjectsLayer;
  engine::LayerMask interactableLayer;
  engine::LayerMask grassLayer;
  engine::LayerMask playerLayer;
  engine::LayerMask fovLayer;
  engine::LayerMask portalLayer;
  engine::LayerMask triggerLayers;
  engine::LayerMask ledgeLayer;
  engine::LayerMask waterLayer;
  engine::LayerMask farmLayer;
  engine::LayerMask interactWalkLayer;

  // Names the layers and reads every mask from them.
  void Awake() override;
  void OnDestroy() override;

  engine::LayerMask ColliderLayers() const { return solidObjectsLayer | interactableLayer; }
  engine::LayerMask InteractableLayers() const { return interactableLayer | interactWalkLayer; }
  engine::LayerMask MapLoaderLayers() const { return portalLayer | triggerLayers; }
  engine::LayerMask TriggerableLayers() const {
    return grassLayer | fovLayer | portalLayer | triggerLayers | waterLayer;
  }
};

}  // namespace game
