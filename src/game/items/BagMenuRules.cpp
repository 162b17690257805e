/*
 * Works out the bag's buttons from a query alone, keeping no state. Everything starts hidden
 * except the label; a missing item or a chest returns early, and the platform and context then
 * narrow what is left.
 */
#include "game/items/BagMenuRules.h"

#include "game/items/ItemBase.h"

namespace game {

namespace {

std::string UseLabel(const BagMenuRules::Query& q) {
  if (q.state == InventoryUIState::Deposit) return "Deposit";
  if (q.state == InventoryUIState::Withdraw) return "Take";
  if (q.context == BagContext::Shop) return "Sell";
  return "Select";
}

}  // namespace

BagButtons BagMenuRules::Buttons(const Query& q) {
  BagButtons b;
  b.useLabel = UseLabel(q);
  const bool chest = q.state == InventoryUIState::Withdraw || q.state == InventoryUIState::Deposit;
  if (!q.item) return b;
  if (chest) {
    b.use = true;
    return b;
  }
  b.use = q.context != BagContext::Shop || q.quantity > 0;
  const bool watch = q.platform == engine::PlatformType::Watch;
  b.choiceMenu = !watch && q.context != BagContext::Shop;
  if (!watch) {
    const bool ring = q.item->itemType == ItemType::CIM;
    if (q.context == BagContext::Fishing) {
      b.use = q.item->itemType == ItemType::Bait;
      b.trash = false;
    } else if (ring) {
      b.use = q.context == BagContext::Battle;
      b.trash = q.context != BagContext::Battle && q.ownInventory;
    } else if (q.context != BagContext::Shop) {
      // An ordinary item has no plain use here; onMonster and onPlayer below offer it instead. For
      // a non-tool in the player's own bag, opened from the world on a PC, this gives use false,
      // trash true and choiceMenu true.
      b.use = false;
      b.trash = q.ownInventory && !q.item->IsTool();
    }
  }
  if (q.context == BagContext::Shop || q.context == BagContext::Fishing) return b;
  b.onMonster = q.item->CanUseOnMonster();
  b.onPlayer = q.item->CanUseOnPlayer();
  b.sort = q.bagState && q.context == BagContext::World;
  return b;
}

}  // namespace game
