/*
 * Default behaviour for item kinds that override nothing; a seed's description is its name.
 */
#include "game/items/ItemBase.h"

namespace game {

bool ItemBase::Use(Zephlet*) const {
  return false;
}

std::string ItemBase::GetDescription() const {
  return itemType == ItemType::Seed ? itemName : description;
}

std::string ItemBase::GetItemImage() const {
  return icon;
}

}  // namespace game
