/*
 * Runs a shop visit to its end, then says the merchant's farewell if there is one. Nothing happens
 * while another visit is under way, and the farewell is skipped if the merchant is gone by then.
 */
#include "game/trade/Merchant.h"

#include "engine/scene/Ref.h"
#include "game/core/GameController.h"
#include "game/trade/ShopController.h"

namespace game {

engine::Co Merchant::Trade() {
  return TradeCo(engine::Ref<Merchant>(this));
}

engine::Co Merchant::TradeCo(engine::Ref<Merchant> self) {
  ShopController* shop = ShopController::i;
  if (!self || !shop || shop->InVisit()) co_return;
  engine::Co visit = shop->StartTrading(self->availableItems, true, self->npcName);
  co_await visit;
  GameController* gc = GameController::Instance;
  if (!self || !gc || self->farewellDialog.empty()) co_return;
  engine::CoOf<int> said = gc->hooks.dialogue.showDialogText(self->farewellDialog, {});
  (void)co_await said;
}

}  // namespace game
