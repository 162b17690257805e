#pragma once

#include <string>

namespace game {

class ItemBase;
class ZephRingItem;
class Zephlet;

// What a running battle offers the bag. The battle opens the bag with OpenForBattle (or
// hands a chosen slot to BattleItemUse::Use) and hears back here.
class IBattleItemUser {
 public:
  virtual ~IBattleItemUser() = default;
  // The player's monster in the field, which recovery items are used on.
  virtual Zephlet* ItemTarget() = 0;
  // An item took effect on the target; the battle's turn goes on (UsedItem of the battle).
  virtual void UsedItem(const ItemBase& item) = 0;
  // A catching card was chosen; the battle throws it and uses it up only if the throw happens.
  virtual void ThrowCard(const ZephRingItem& card) = 0;
  // The bag closed without a use.
  virtual void BagClosed() = 0;
};

}  // namespace game
