#pragma once

#include "engine/scene/Component.h"
#include "game/battle/EncounterTable.h"
#include "game/world/IPlayerTriggerable.h"

namespace game {

// A patch of long grass: every step in it may start a wild battle from its table; while the
// player stands in it the grass masks cover the figure's legs.
class LongGrass : public engine::Component, public IPlayerTriggerable {
 public:
  EncounterTable wildMons;

  void Awake() override { wildMons.ComputeRanges(); }
  void OnPlayerTriggered(PlayerController& player) override;
  bool TriggerRepeatedly() const override { return true; }
  bool IsLongGrass() const override { return true; }
  WildPick GetRandomWildMon();
};

}  // namespace game
