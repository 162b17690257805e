#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/CoOf.h"

namespace engine {
class GameObject;
class JsonWriter;
}  // namespace engine

namespace game {

class GameController;
class HotBarMenu;
class InventoryUI;
class Inventory;
class ItemBase;
class ItemDatabase;
class PlayerController;
class Zephlet;

// The items' side of the game window: the bag on the player, the shipping chest, the built
// chests under chestParent and the bag menu. Reached through i once set up.
class ItemSystem : public engine::Component {
 public:
  static constexpr const char* kNoRoom = "You have no room for more items.";
  static constexpr const char* kStorageChestTemplate = "StorageChest";
  static constexpr const char* kPickupTemplate = "Pickup";
  static ItemSystem* i;

  engine::Ref<ItemDatabase> db;
  engine::Ref<Inventory> bag;
  engine::Ref<Inventory> shippingChest;
  engine::Ref<engine::GameObject> chestParent;
  engine::Ref<InventoryUI> inventoryMenu;
  engine::Ref<HotBarMenu> hotBarMenu;
  engine::Ref<PlayerController> player;
  // The monsters items are used on.
  std::function<std::vector<Zephlet>*()> party;
  // Opens the party screen to choose who the bag's selected item goes to; true when it
  // opened (the screen then calls InventoryUI::UseItemOnMonster). Unset: the first member.
  std::function<bool()> choosePartyMember;

  void Awake() override;
  void OnDestroy() override;

  // Adds n of item to the bag, or shows the no-room notice and adds nothing.
  bool GiveToBag(const ItemBase& item, int n);
  void Message(std::string text) const;
  GameController* controller() const;

  std::string GetAllChestsString() const;
  // Rebuilds every chest from a chests record (an empty one leaves none).
  void LoadAllChests(std::string_view data);
  // Moves what fits of a slot record into the bag; the record of what stayed.
  std::string TakeAllIntoBag(std::string_view record);

  // The bag from the world (the game state becomes InvStorage) or from a battle.
  void OpenBagMenu(bool fromBattle);
  // Shows a pack's slot record as a chest to take from; gives the record of what stayed,
  // nothing when no chest view could be shown.
  engine::CoOf<std::string> ChooseFromPackCo(std::string record);

  // The selected hot-bar item's slot, or none.
  const ItemBase* HeldItem() const;
};

}  // namespace game
