/*
 * Makes a water area usable in three ways: fishing, surfing onto it and meeting wild monsters.
 * CanInteract picks the prompt icon, and Interact repeats the same checks before it acts, with a
 * held rod taking precedence over surfing. SurfCo puts the player on the water, while
 * OnPlayerTriggered rolls for a battle on a step. Both rely on the GameController instance and do
 * nothing without it.
 */
#include "game/battle/SurfableWater.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

namespace game {

WildPick SurfableWater::GetRandomWildMon() {
  return wildWaterMons.Draw(engine().random(), engine().log(), EncounterTable::kWaterLowest);
}

bool SurfableWater::CanInteract() {
  GameController* gc = GameController::Instance;
  const std::string rod = gc ? gc->hooks.fishing.heldRodSprite() : std::string();
  // canFishHere plays no part here: the rod prompt appears regardless, and Interact passes the
  // flag on to fishAt.
  if (!rod.empty()) {
    interactImg = rod;
    return true;
  }
  const bool surf = gc && canSwimHere && !gc->hooks.fishing.surferName().empty();
  interactImg = surf ? kSurfIcon : kUseIcon;
  return surf;
}

engine::Co SurfableWater::Interact() {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  if (!gc->hooks.fishing.heldRodSprite().empty()) {
    co_await gc->hooks.fishing.fishAt(static_cast<int>(fishAreaType), canFishHere);
    co_return;
  }
  std::string surfer = canSwimHere ? gc->hooks.fishing.surferName() : std::string();
  if (!surfer.empty()) co_await SurfCo(std::move(surfer));
}

// The name is taken by value so that the coroutine owns it across its waits.
engine::Co SurfableWater::SurfCo(std::string surfer) {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  co_await gc->hooks.dialogue.showPassingText(surfer + " used surf!");
  // Looked up only after the text has passed, so no player pointer is held across the wait.
  PlayerController* player = PlayerController::Instance;
  Character* ch = player ? player->character() : nullptr;
  CharacterAnimator* anim = player ? player->animator() : nullptr;
  if (!ch || !anim) co_return;
  isJumpingToWater = true;
  anim->isSurfing = true;
  // One step in the animator's current direction: (0, -1) moves the player one tile down.
  const engine::Vec2 ahead{anim->MoveX, anim->MoveY};
  ch->SetPositionSnapToTile(player->gameObject().Position() + ahead);
  isJumpingToWater = false;
}

void SurfableWater::OnPlayerTriggered(PlayerController& player) {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  // The upper end is exclusive, so the + 1 makes 100 possible. Draws of 1 to 10 go on to a battle,
  // one step in ten on average.
  const int r = engine().random().Range(EncounterTable::kWaterLowest, EncounterTable::kHighest + 1);
  if (r > kBattleChance || !player.partyHasHealthyMon()) return;
  const WildPick pick = GetRandomWildMon();
  if (!pick.species) return;
  gc->StartBattle(BattleTrigger::Water, pick.species, pick.level);
}

}  // namespace game
