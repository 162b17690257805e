/*
 * Publishes the persistent runner through a static pointer, set in Awake.
 */
#include "game/core/Flows.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

Flows* Flows::i = nullptr;

Flows& Flows::Create(engine::Engine& engine) {
  return engine.persistentScene().CreateObject("Flows").AddComponent<Flows>();
}

void Flows::Awake() {
  FlowRunner::Awake();
  i = this;
}

void Flows::OnDestroy() {
  // Only the published instance clears the pointer, so a later one stays reachable.
  if (i == this) i = nullptr;
}

}  // namespace game
