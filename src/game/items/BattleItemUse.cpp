/*
 * Runs one chosen item through the checks and hands the outcome to the battle, which hears nothing
 * when the item is refused or has no effect.
 */
#include "game/items/BattleItemUse.h"

#include "game/items/IBattleItemUser.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ZephRingItem.h"

namespace game {

BattleItemUse::Result BattleItemUse::Use(Inventory& bag, const ItemSlot& slot,
                                         IBattleItemUser& battle) {
  // Kept apart from the slot because using the last one destroys the slot, while the item is still
  // needed for the report below.
  const ItemBase* item = slot.item;
  if (!item || !bag.GetItemSlot(slot)) return {};
  if (!item->CanUseInBattle()) return {false, "This item can't be used in battle."};
  // The battle uses the card up when the throw happens: a refused throw keeps it.
  if (auto* card = dynamic_cast<const ZephRingItem*>(item)) {
    battle.ThrowCard(*card);
    return {true, ""};
  }
  if (!bag.UseItem(slot, battle.ItemTarget())) {
    const bool heals = item->itemType == ItemType::Potion || item->itemType == ItemType::Food;
    return {false, heals ? "Item won't have any affect" : ""};
  }
  battle.UsedItem(*item);
  return {true, ""};
}

}  // namespace game
