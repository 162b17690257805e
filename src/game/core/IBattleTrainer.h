#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

// What the controller needs of a trainer; the trainer's controller implements it.
class IBattleTrainer {
 public:
  virtual ~IBattleTrainer() = default;
  // The trainer's component, so that a destroyed trainer is noticed.
  virtual engine::Component& TrainerComponent() = 0;
  // Beaten: stops watching.
  virtual void BattleLost() = 0;
  // Walks up, talks, and ends by starting the trainer battle.
  virtual engine::Co TriggerTrainerBattle(engine::Ref<engine::GameObject> player) = 0;
};

}  // namespace game
