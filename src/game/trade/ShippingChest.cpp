/*
 * Runs a visit to the shipping chest and works out the day's sale of what it holds. Interact opens
 * the deposit list of the bag menu on the chest and waits until that list closes. Around the wait
 * it lends the menu a filter and a refusal text, and it enters and leaves the storage mode with
 * one token.
 */
#include "game/trade/ShippingChest.h"

#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"
#include "game/trade/TradeRules.h"
#include "game/trade/Wallet.h"

namespace game {

engine::Co ShippingChest::Interact() {
  return InteractCo(engine::Ref<ShippingChest>(this));
}

engine::Co ShippingChest::InteractCo(engine::Ref<ShippingChest> self) {
  ItemSystem* items = ItemSystem::i;
  GameController* gc = GameController::Instance;
  InventoryUI* menu = items ? items->inventoryMenu.Get() : nullptr;
  Inventory* chest = items ? items->shippingChest.Get() : nullptr;
  if (!self || !gc || !menu || !chest) co_return;
  const void* token = self.Get();
  gc->EnterMode(GameState::InvStorage, token);
  engine::Ref<InventoryUI> menuRef(menu);
  menu->canDeposit = [](const ItemBase& item) { return TradeRules::CanSell(item); };
  menu->depositRefusal = kRefusal;
  menu->OpenItemListForChests(*chest, InventoryUIState::Deposit, false);
  auto closed = [menuRef] { return !menuRef || !menuRef->IsOpen(); };
  co_await engine::WaitUntil(closed);
  // The menu outlives this visit, so the filter and the text would stay on it if not removed.
  if (menuRef) {
    menuRef->canDeposit = nullptr;
    menuRef->depositRefusal.clear();
  }
  if (GameController* after = GameController::Instance) after->LeaveMode(token);
}

long long SellAllChestItems(Inventory& chest, Wallet& wallet) {
  long long total = 0;
  // Rounding is per slot and comes before the slots are cleared: two slots worth 2 each pay 1 + 1.
  for (const auto& slot : chest.slots())
    total += TradeRules::ShipValue(slot->quantity, slot->item->price);
  chest.ClearAllSlots();
  wallet.AddMoney(total);
  return total;
}

}  // namespace game
