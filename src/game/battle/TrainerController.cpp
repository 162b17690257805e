#include "game/battle/TrainerController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/Directions.h"
#include "game/core/GameController.h"
#include "game/world/Character.h"
#include "game/world/PlayerController.h"

namespace game {

BattleOpponent TrainerController::Opponent() {
  return {trainerName, &party, engine::Ref<engine::GameObject>(gameObject()),
          dialogAfterBattle.empty() ? std::string() : dialogAfterBattle.front()};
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

bool TrainerController::Moving() const {
  const Character* c = Char();
  return c && c->isMoving;
}

void TrainerController::Update() {
  if (Character* c = Char()) c->HandleUpdate();
}

// TrainerFov and Interact both read battleLost, so setting it stops the view trigger and the
// rematch even when there is no fovObject to switch off.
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

// Takes the lines by value because each string is moved out as it is shown; the trainer's own
// dialog stays whole for the next talk. Without a GameController nothing is said.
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
  const engine::Vec2 home = gameObject().Position();
  if (player) {
    // A step the player was taking ends first: the trainer stops one tile short of where the
    // player stands, never on the player's tile.
    Character* walking = player->GetComponent<Character>();
    engine::Ref<Character> theirs = walking ? engine::Ref<Character>(*walking) : nullptr;
    auto still = [theirs] { return !theirs || !theirs->isMoving; };
    co_await engine::WaitUntil(still);
    const engine::Vec2 offset = WalkUpOffset(player->Position());
    if (Character* c = Char(); c && (offset.x != 0 || offset.y != 0))
      co_await c->Move(offset, nullptr, false, true, 0);
  }
  // The dialogue reads its input only in the dialogue state.
  if (GameController* gc = GameController::Instance) gc->StartDialogState();
  co_await SayCo(dialog);
  GameController* gc = GameController::Instance;
  if (!gc) co_return;
  gc->StartTrainerBattle(*this);
  auto over = [] {
    const GameController* now = GameController::Instance;
    return !now || (now->state() != GameState::Battle && now->state() != GameState::Cutscene);
  };
  co_await engine::WaitUntil(over);
  co_await WalkHomeCo(home);
}

// Along the trainer's line of sight, to one free tile short of the player: the figures are
// two tiles tall, so side by side in a column they would run into each other.
engine::Vec2 TrainerController::WalkUpOffset(engine::Vec2 playerPos) const {
  const engine::Vec2 ahead = Helpers::GetPosFacingDirection(facing, 1);
  const engine::Vec2 d = playerPos - gameObject().Position();
  const float along = d.x * ahead.x + d.y * ahead.y;
  const float steps = std::max(0.f, std::round(along) - kGapTiles - 1);
  return {ahead.x * steps, ahead.y * steps};
}

// Back to its post after the battle, looking out as before.
engine::Co TrainerController::WalkHomeCo(engine::Vec2 home) {
  Character* c = Char();
  if (!c) co_return;
  const engine::Vec2 back = home - gameObject().Position();
  if (back.x != 0 || back.y != 0) co_await c->Move(back, nullptr, false, true, 0);
  if (Character* after = Char())
    after->LookTowards(home + Helpers::GetPosFacingDirection(facing, 1));
}

engine::Co TrainerController::Interact() {
  if (PlayerController* p = PlayerController::Instance) {
    if (Character* c = Char()) c->LookTowards(p->gameObject().Position());
  }
  // Tested after turning to the player, so a beaten trainer still faces whoever talks to it.
  if (battleLost) {
    co_await SayCo(dialogAfterBattle);
    co_return;
  }
  co_await SayCo(dialog);
  if (GameController* gc = GameController::Instance) gc->StartTrainerBattle(*this);
}

}  // namespace game
