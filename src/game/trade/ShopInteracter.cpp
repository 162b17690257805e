/*
 * Starts the trade of the merchant on the same object or, without one, shows the counter's own
 * text. Either is awaited, so the interaction lasts until it ends.
 */
#include "game/trade/ShopInteracter.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/trade/Merchant.h"

namespace game {

bool ShopInteracter::CanInteract() {
  const GameController* gc = GameController::Instance;
  return gc && hours.IsOpenAt(gc->clock.MinuteOfDay());
}

engine::Co ShopInteracter::Interact() {
  return InteractCo(engine::Ref<ShopInteracter>(this));
}

engine::Co ShopInteracter::InteractCo(engine::Ref<ShopInteracter> self) {
  // The hours are tested again here, so a closed counter does nothing even if Interact is called
  // directly.
  if (!self || !self->CanInteract()) co_return;
  if (Merchant* m = self->gameObject().GetComponent<Merchant>()) {
    engine::Co trade = m->Trade();
    co_await trade;
    co_return;
  }
  GameController* gc = GameController::Instance;
  if (!gc || self->dialog.empty()) co_return;
  engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(self->dialog, {});
  (void)co_await said;
}

}  // namespace game
