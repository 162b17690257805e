#pragma once

#include <string>

#include "engine/app/PlatformType.h"

namespace game {

class ItemBase;

enum class InventoryUIState {
  ItemSelect = 0,
  PartySelect = 1,
  MoveToForget = 2,
  Selling = 3,
  None = 4,
  Withdraw = 5,
  Deposit = 6,
  Sort = 7,
};

// Where the bag was opened from.
enum class BagContext { World, Battle, Shop, Fishing };

// Which buttons the bag shows for the selected slot.
struct BagButtons {
  bool use = false;
  std::string useLabel;
  bool trash = false;
  bool onMonster = false;
  bool onPlayer = false;
  bool sort = false;
  bool choiceMenu = false;  // the item's details with its choices open on selection
};

class BagMenuRules {
 public:
  struct Query {
    InventoryUIState state = InventoryUIState::ItemSelect;
    engine::PlatformType platform = engine::PlatformType::PC;
    BagContext context = BagContext::World;
    const ItemBase* item = nullptr;  // the selected slot's item; none = no selection
    int quantity = 0;
    bool ownInventory = true;  // the bag, not a chest
    bool bagState = true;      // the game state is InvStorage (the bag opened from the world)
  };
  static BagButtons Buttons(const Query& q);
};

}  // namespace game
