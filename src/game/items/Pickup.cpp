/*
 * Hands a world item to the bag through ItemSystem, then hides its sprite and box and shows a
 * found text through the GameController's dialogue hook. LoadPickup hides or shows it from saved
 * state, so used and visibility stay in step.
 */
#include "game/items/Pickup.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/world/PlayerController.h"

namespace game {

void Pickup::Show(bool on) {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(on);
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

void Pickup::LoadPickup(bool isUsed) {
  used = isUsed;
  Show(!isUsed);
}

engine::Co Pickup::Interact() {
  return InteractCo(engine::Ref<Pickup>(this));
}

engine::Co Pickup::InteractCo(engine::Ref<Pickup> self) {
  ItemSystem* items = ItemSystem::i;
  GameController* gc = GameController::Instance;
  if (!self || !items || !gc || !self->item) co_return;
  if (!self->used) {
    // A refused item ends here with used still false, so it stays visible and can be tried again.
    if (!items->GiveToBag(*self->item, 1)) co_return;
    self->used = true;
  }
  self->Show(false);
  const PlayerController* player = items->player.Get();
  const std::string text =
      (player ? player->trainerName : std::string()) + " found " + self->item->itemName;
  engine::CoOf<int> shown = gc->hooks.dialogue.showDialogText(text, {});
  co_await shown;
  // Read again because the controller may have gone while the text was up.
  if (GameController* after = GameController::Instance)
    after->hooks.gameWindow.showInteractButton(false);
}

}  // namespace game
