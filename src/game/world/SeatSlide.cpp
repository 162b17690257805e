/*
 * Moves an object smoothly to a seat and back, and sets the player's drawing layer and walk freeze
 * meanwhile.
 */
#include "game/world/SeatSlide.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

namespace game {

engine::Co SeatSlide(engine::Ref<engine::GameObject> object, engine::Vec2 target, float seconds) {
  if (!object) co_return;
  const engine::Vec2 from = object->Position();
  float t = 0;
  // With seconds at zero the loop is skipped and the object jumps straight to target.
  while (t < seconds) {
    co_await engine::WaitFrame();
    if (!object) co_return;
    t += object->engine().time().deltaTime;
    // Capped so that a long frame does not overshoot: 0.36 of 0.3 s would give 1.2.
    const float k = std::min(t / seconds, 1.f);
    object->SetPosition(from + (target - from) * k);
  }
  object->SetPosition(target);
}

void SetPlayerSortingLayer(PlayerController& player, const char* layer) {
  if (auto* ren = player.gameObject().GetComponent<engine::SpriteRenderer>())
    ren->SetSortingLayer(layer);
}

void FreezePlayerWalk(PlayerController& player, bool frozen) {
  if (CharacterAnimator* anim = player.animator()) anim->nonMovingAnim = frozen;
}

}  // namespace game
