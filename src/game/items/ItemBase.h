#pragma once

#include <string>

#include "game/items/ItemType.h"

namespace game {

class Zephlet;

// An item as the player carries it: read-only data shared by every slot that holds it.
// itemID and itemCode are given once by the database's numbering.
class ItemBase {
 public:
  virtual ~ItemBase() = default;

  std::string itemName;
  int itemID = 0;
  std::string itemCode;
  ItemType itemType = ItemType::Misc;
  std::string description;
  std::string icon;  // sprite frame name
  int price = 0;
  bool isSellable = true;
  bool craftable = false;
  std::string assetName;  // what Name() gives; need not equal itemName

  // True when the item took effect on mon (which may be null).
  virtual bool Use(Zephlet* mon) const;
  virtual std::string GetDescription() const;
  virtual std::string GetItemImage() const;
  virtual std::string Name() const { return assetName; }
  virtual bool CanUseInBattle() const { return true; }
  virtual bool CanUseOutsideBattle() const { return true; }
  virtual bool IsReusable() const { return false; }
  virtual bool CanUseOnMonster() const { return true; }
  virtual bool CanUseOnPlayer() const { return true; }

  bool IsTool() const { return itemType == ItemType::Tool; }
};

}  // namespace game
