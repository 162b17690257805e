#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/IPlayerTriggerable.h"

namespace game {

class TrainerController;

// The trainer's field of view: a step trigger that fires once per entry.
class TrainerFov : public engine::Component, public IPlayerTriggerable {
 public:
  engine::Ref<TrainerController> trainer;

  void OnPlayerTriggered(PlayerController& player) override;
  bool TriggerRepeatedly() const override { return false; }
};

}  // namespace game
