/*
 * Runs a visit as a coroutine: trading over the machine's goods first, then, once that has ended,
 * the farewell line if there is one.
 */
#include "game/trade/VendingMachine.h"

#include "game/core/GameController.h"
#include "game/trade/ShopController.h"

namespace game {

engine::Co VendingMachine::Interact() {
  return InteractCo(engine::Ref<VendingMachine>(this));
}

engine::Co VendingMachine::InteractCo(engine::Ref<VendingMachine> self) {
  ShopController* shop = ShopController::i;
  if (!self || !shop || shop->InVisit()) co_return;
  engine::Co visit = shop->StartTrading(self->goods, false, "");
  co_await visit;
  GameController* gc = GameController::Instance;
  // Either object may have gone during the wait.
  if (!self || !gc || self->farewellDialog.empty()) co_return;
  engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(self->farewellDialog, {});
  (void)co_await said;
}

}  // namespace game
