/*
 * Makes the lost pack usable by passing each interaction to the DeathPack on the same object,
 * which Make adds together with the collider and sprite.
 */
#include "game/items/LostPack.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/DeathPack.h"
#include "game/world/GameLayers.h"

namespace game {

namespace {
constexpr float kPackSize = 0.8f;
}

bool LostPack::CanInteract() {
  const DeathPack* pack = gameObject().GetComponent<DeathPack>();
  return pack && pack->CanInteract();
}

engine::Co LostPack::Interact() {
  DeathPack* pack = gameObject().GetComponent<DeathPack>();
  // Without a DeathPack an empty coroutine is returned, so there is nothing to run.
  if (!pack) return {};
  return pack->Interact();
}

void LostPack::Make(engine::GameObject& o) {
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(kSprite).SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kPackSize, kPackSize};
  o.AddComponent<DeathPack>();
  o.AddComponent<LostPack>();
}

}  // namespace game
