/*
 * Turns a step on water into a possible wild battle and an interaction into fishing, both by way
 * of GameController.
 */
#include "game/battle/SurfableWater.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/world/PlayerController.h"

namespace game {

WildPick SurfableWater::GetRandomWildMon() {
  return wildWaterMons.Draw(engine().random(), engine().log(), EncounterTable::kWaterLowest);
}

// Also refreshes interactImg, so InteractImg gives the rod's sprite only after this has run. An
// empty sprite name means no rod in hand and brings the use icon back.
bool SurfableWater::CanInteract() {
  GameController* gc = GameController::Instance;
  const std::string rod = gc ? gc->hooks.fishing.heldRodSprite() : std::string();
  interactImg = rod.empty() ? kUseIcon : rod;
  return !rod.empty();
}

engine::Co SurfableWater::Interact() {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  co_await gc->hooks.fishing.fishAt(static_cast<int>(fishAreaType), canFishHere);
}

void SurfableWater::OnPlayerTriggered(PlayerController& player) {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  // A draw of 10 still battles, 11 does not. The party check keeps a player without a healthy
  // monster out of a fight.
  const int r = engine().random().Range(EncounterTable::kWaterLowest, EncounterTable::kHighest + 1);
  if (r > kBattleChance || !player.partyHasHealthyMon()) return;
  const WildPick pick = GetRandomWildMon();
  if (!pick.species) return;
  gc->StartBattle(BattleTrigger::Water, pick.species, pick.level);
}

}  // namespace game
