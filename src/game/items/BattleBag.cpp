/*
 * Joins a battle to the bag menu in both directions. Connect fills the battle's hooks with
 * callbacks into this component, which open, close or search the bag. The menu gets this object in
 * OpenForBattle, and the interface's methods pass what was used, thrown or closed back to the
 * battle. Throwing a card does not take it from the bag here; that waits until the battle calls
 * useUpCard.
 */
#include "game/items/BattleBag.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSystem.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/items/ZephRingItem.h"

namespace game {

BattleBag& BattleBag::Connect(ItemSystem& items, BattleSystem& battle) {
  auto& link = items.gameObject().AddComponent<BattleBag>();
  link.battle = engine::Ref<BattleSystem>(battle);
  link.items = engine::Ref<ItemSystem>(items);
  engine::Ref<BattleBag> ref(link);
  // The hooks hold a reference and test it on each call, so a missing link means no action, or
  // false from the two that answer.
  battle.openBag = [ref] {
    if (ref) ref->Open();
  };
  battle.useUpCard = [ref](const BattleItem& card) {
    if (ref) ref->UseUpCard(card.itemCode);
  };
  battle.closeBag = [ref] {
    if (ref) ref->Close();
  };
  battle.bagHasCard = [ref] { return ref && ref->HasCard(); };
  battle.chooseCardInBag = [ref] { return ref && ref->ChooseCard(); };
  return link;
}

void BattleBag::Open() {
  InventoryUI* menu = items ? items->inventoryMenu.Get() : nullptr;
  if (!menu || menu->IsOpen()) {
    // Nothing to show: the battle goes back to its actions rather than wait for a bag.
    BagClosed();
    return;
  }
  engine().audio().PlayOneShot("menu_confirm");
  menu->OpenForBattle(*this);
}

// The battle took the turn: the bag's battle view closes, and the battle hears no close.
void BattleBag::Close() {
  InventoryUI* menu = items ? items->inventoryMenu.Get() : nullptr;
  if (menu && menu->IsOpen() && menu->context == BagContext::Battle) menu->CloseForBattle();
}

const ItemSlot* BattleBag::FirstCard() const {
  const Inventory* bag = items ? items->bag.Get() : nullptr;
  if (!bag) return nullptr;
  const ItemSlot* first = nullptr;
  for (const auto& s : bag->slots()) {
    // An emptied slot can still name a card, so the quantity is checked as well as the type.
    if (s->quantity <= 0 || !dynamic_cast<const ZephRingItem*>(s->item)) continue;
    // The lowest slot number wins whatever the storage order: cards in slots 7 and 3 give slot 3.
    if (!first || s->invSlotID < first->invSlotID) first = s.get();
  }
  return first;
}

bool BattleBag::HasCard() const {
  return FirstCard() != nullptr;
}

bool BattleBag::ChooseCard() {
  InventoryUI* menu = items ? items->inventoryMenu.Get() : nullptr;
  const ItemSlot* card = FirstCard();
  if (!menu || !card || !menu->IsOpen() || menu->context != BagContext::Battle) return false;
  for (const InvItemButton& b : menu->invItemButtons) {
    // Compares slot addresses, not items, so a second stack of the same card is not taken by
    // mistake.
    if (b.itemSlot != card) continue;
    menu->ItemSelected(b.buttonID);
    menu->UseItemButton();
    return true;
  }
  return false;
}

void BattleBag::UseUpCard(const std::string& code) {
  Inventory* bag = items ? items->bag.Get() : nullptr;
  const ItemDatabase* db = items ? items->db.Get() : nullptr;
  const ItemBase* card = db ? db->GetItemType(code) : nullptr;
  // An unknown code or a missing bag uses up nothing, and the battle is not told.
  if (bag && card) bag->UseItem(*card, 1);
}

Zephlet* BattleBag::ItemTarget() {
  return battle ? battle->PlayerMon() : nullptr;
}

void BattleBag::UsedItem(const ItemBase& item) {
  // The false marks an ordinary item, and the 1 fills the place where ThrowCard passes the catch
  // rate.
  if (battle) battle->UsedItem({item.itemName, false, 1, item.itemCode});
}

void BattleBag::ThrowCard(const ZephRingItem& card) {
  if (battle) battle->UsedItem({card.itemName, true, card.catchRateModifier, card.itemCode});
}

void BattleBag::BagClosed() {
  if (battle) battle->ClosedInventoryMenu(false);
}

}  // namespace game
