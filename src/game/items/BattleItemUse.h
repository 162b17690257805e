#pragma once

#include <string>

namespace game {

class IBattleItemUser;
class Inventory;
struct ItemSlot;

// One item chosen from the bag during a battle.
class BattleItemUse {
 public:
  struct Result {
    bool used = false;
    std::string message;  // shown to the player when not empty
  };
  // Refuses items not for battle; a card is handed over for the throw; any other item is used on
  // the battle's target and, when it took effect, reported through UsedItem.
  static Result Use(Inventory& bag, const ItemSlot& slot, IBattleItemUser& battle);
};

}  // namespace game
