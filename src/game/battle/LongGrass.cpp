/*
 * Handles a player's step in the grass: it shows the leg masks, then goes through a chain of tests
 * and starts a wild battle only if all of them pass. The masks come first because they are needed
 * even when no battle follows.
 */
#include "game/battle/LongGrass.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleRules.h"
#include "game/core/GameController.h"
#include "game/world/PlayerController.h"

namespace game {

WildPick LongGrass::GetRandomWildMon() {
  return wildMons.Draw(engine().random(), engine().log(), EncounterTable::kGrassLowest);
}

void LongGrass::OnPlayerTriggered(PlayerController& player) {
  for (auto& mask : player.masks)
    if (mask) mask->SetActive(true);
  GameController* gc = GameController::Instance;
  if (!gc) return;
  // Asked before the party check, so it also runs for a party that cannot fight.
  if (!BattleRules::GrassStepEncounters(gc->stepsSinceBattle, engine().random())) return;
  if (!player.partyHasHealthyMon()) return;
  const WildPick pick = GetRandomWildMon();
  // An empty table yields no species, and then the step passes without a battle.
  if (!pick.species) return;
  gc->StartBattle(BattleTrigger::LongGrass, pick.species, pick.level);
}

}  // namespace game
