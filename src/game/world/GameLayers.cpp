/*
 * Names the physics layers and then builds one mask per layer from those names, with the static
 * pointer i giving access to the result. The strings used for naming and for reading have to
 * agree.
 */
#include "game/world/GameLayers.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

GameLayers* GameLayers::i = nullptr;

void GameLayers::NameLayers(engine::PhysicsWorld& physics) {
  engine::LayerNames& names = physics.layers();
  names.SetName(kSolidLayer, "SolidObjects");
  names.SetName(kInteractableLayer, "Interactable");
  names.SetName(kInteractWalkLayer, "InteractWalk");
  names.SetName(kGrassLayer, "Grass");
  names.SetName(kPlayerLayer, "Player");
  names.SetName(kFovLayer, "FOV");
  names.SetName(kPortalLayer, "Portal");
  names.SetName(kTriggerLayer, "Triggers");
  names.SetName(kLedgeLayer, "Ledge");
  names.SetName(kWaterLayer, "Water");
  names.SetName(kFarmLayer, "Farm");
}

void GameLayers::Awake() {
  i = this;
  engine::PhysicsWorld& physics = engine().physics();
  // Has to run before the GetMask calls, which look layers up by the names given here.
  NameLayers(physics);
  solidObjectsLayer = physics.GetMask({"SolidObjects"});
  interactableLayer = physics.GetMask({"Interactable"});
  grassLayer = physics.GetMask({"Grass"});
  playerLayer = physics.GetMask({"Player"});
  fovLayer = physics.GetMask({"FOV"});
  portalLayer = physics.GetMask({"Portal"});
  triggerLayers = physics.GetMask({"Triggers"});
  ledgeLayer = physics.GetMask({"Ledge"});
  waterLayer = physics.GetMask({"Water"});
  farmLayer = physics.GetMask({"Farm"});
  interactWalkLayer = physics.GetMask({"InteractWalk"});
}

void GameLayers::OnDestroy() {
  // Only the instance still published clears the pointer, so destroying an older one leaves its
  // successor in place.
  if (i == this) i = nullptr;
}

}  // namespace game
