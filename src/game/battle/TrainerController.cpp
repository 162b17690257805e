#include "game/battle/TrainerController.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/battle/BattleRules.h"
#include "game/core/GameController.h"
#include "game/world/Character.h"
#include "game/world/PlayerController.h"

namespace game {

BattleOpponent TrainerController::Opponent() {
  return {trainerName, &party, engine::Ref<engine::GameObject>(gameObject())};
}

float TrainerController::FovRotation(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Up:
      return 180;
    case FacingDirection::Left:
      return 270;
    case FacingDirection::Right:
      return 90;
    default:
      return 0;
  }
}

void TrainerController::SetFovRotation(FacingDirection dir) {
  if (fovObject) fovObject->rotation = FovRotation(dir);
}

Character* TrainerController::Char() const {
  return gameObject().GetComponent<Character>();
}

void TrainerController::Update() {
  if (Character* c = Char()) c->HandleUpdate();
}

void TrainerController::BattleLost() {
  if (fovObject) fovObject->SetActive(false);
  battleLost = true;
}

void TrainerController::SetBeaten(bool beaten) {
  if (beaten) {
    BattleLost();
    return;
  }
  battleLost = false;
  if (fovObject) fovObject->SetActive(true);
}

engine::Co TrainerController::SayCo(std::vector<std::string> lines) {
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  // Plain lines: no choice to read back.
  for (std::string& line : lines) co_await gc->hooks.dialogue.showDialogText(std::move(line), {});
}

engine::Co TrainerController::TriggerTrainerBattle(engine::Ref<engine::GameObject> player) {
  if (exclaim) exclaim->SetActive(true);
  co_await engine::WaitSeconds(kExclaimTime);
  if (exclaim) exclaim->SetActive(false);
  if (player) {
    const engine::Vec2 offset =
        BattleRules::WalkUpOffset(player->Position() - gameObject().Position());
    if (Character* c = Char(); c && (offset.x != 0 || offset.y != 0))
      co_await c->Move(offset, nullptr, false, true, 0);
  }
  // The dialogue reads its input only in the dialogue state.
  if (GameController* gc = GameController::Instance) gc->StartDialogState();
  co_await SayCo(dialog);
  if (GameController* gc = GameController::Instance) gc->StartTrainerBattle(*this);
}

engine::Co TrainerController::Interact() {
  if (PlayerController* p = PlayerController::Instance) {
    if (Character* c = Char()) c->LookTowards(p->gameObject().Position());
  }
  if (battleLost) {
    co_await SayCo(dialogAfterBattle);
    co_return;
  }
  co_await SayCo(dialog);
  if (GameController* gc = GameController::Instance) gc->StartTrainerBattle(*this);
}

}  // namespace game
