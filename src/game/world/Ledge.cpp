/*
 * Hides the ledge's marker sprite, decides whether a step becomes a jump, and runs that jump as a
 * coroutine that holds the game paused until the figure has landed.
 */
#include "game/world/Ledge.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameController.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

void Ledge::Awake() {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

bool Ledge::TryToJump(Character& character, engine::Vec2 moveDir) const {
  if (!character.player()) return false;
  // The whole direction must match: a ledge of (0, -1) refuses (1, 0) and (1, -1) alike.
  return moveDir == engine::Vec2{static_cast<float>(xDir), static_cast<float>(yDir)};
}

engine::Vec2 Ledge::Landing(engine::Vec2 from) const {
  // With the default direction (0, -1), a figure at (5, 8) lands at (5, 6).
  return from + engine::Vec2{static_cast<float>(xDir), static_cast<float>(yDir)} *
                    static_cast<float>(kJumpTiles);
}

// Touches only the figure after its first wait: a ledge unloaded in mid-jump is not needed.
engine::Co Ledge::JumpCo(Character& character) {
  engine::GameObject& figure = character.gameObject();
  // Worked out before the tween moves the figure; afterwards the start position is lost.
  const engine::Vec2 landing = Landing(figure.Position());
  if (GameController* gc = GameController::Instance) gc->PauseGame(true);
  if (PlayerController* p = character.player())
    if (PlayerMovement* m = p->movement()) m->CancelMove();
  CharacterAnimator* anim = character.animator();
  auto* sprite = figure.GetComponent<engine::SpriteRenderer>();
  if (anim) anim->isJumping = true;
  if (sprite) sprite->sortingOrder = 1;
  character.isMoving = true;
  engine::TweenHandle jump = engine().tweens().Jump(figure, landing, kJumpHeight, 1, kJumpTime);
  co_await jump;
  // Puts the figure on the tile before isMoving is cleared, so the next step starts from there.
  character.SetPositionSnapToTile(landing);
  if (sprite) sprite->sortingOrder = 0;
  if (anim) anim->isJumping = false;
  character.isMoving = false;
  // Looked up again because the controller may have changed during the wait.
  if (GameController* now = GameController::Instance) now->PauseGame(false);
}

}  // namespace game
