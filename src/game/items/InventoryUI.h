#pragma once

#include <functional>

#include <string>
#include <vector>

#include "engine/app/PlatformType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/items/BagMenuRules.h"
#include "game/items/ItemType.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
class InputAction;
}  // namespace engine

namespace game {

class CountSelectorUI;
class HotBarMenu;
class IBattleItemUser;
class Inventory;
class ItemBase;
struct ItemSlot;
class Zephlet;

// One grid button of the bag.
struct InvItemButton {
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiImage> itemImg;
  engine::Ref<engine::UiText> itemAmtText;
  engine::Ref<engine::UiImage> lockedImg;
  engine::Ref<engine::UiImage> border;
  int buttonID = 0;
  const ItemSlot* itemSlot = nullptr;
};

// The bag menu: a grid of an inventory's slots with the selected item's details and what
// can be done with it (use, give, sort, discard, move to or from a chest), and the hot bar.
class InventoryUI : public engine::Component {
 public:
  static constexpr int kHoldFrames = 20;  // holding a grid button this long starts sorting

  // Widgets, made by the set-up.
  std::vector<InvItemButton> invItemButtons;
  engine::Ref<engine::GameObject> itemInfoObj;
  engine::Ref<engine::UiImage> itemImage;
  engine::Ref<engine::UiText> itemNameText;
  engine::Ref<engine::UiText> itemDesc;
  engine::Ref<engine::UiText> titleText;
  engine::Ref<engine::UiButton> useButton;
  engine::Ref<engine::UiText> useLabel;
  engine::Ref<engine::UiButton> choiceMonButton;
  engine::Ref<engine::UiButton> choicePlayerButton;
  engine::Ref<engine::UiButton> choiceSortButton;
  engine::Ref<engine::UiButton> trashButton;
  engine::Ref<engine::UiButton> closeButton;
  engine::Ref<engine::GameObject> confirmTrashMenu;
  engine::Ref<CountSelectorUI> countSelector;
  engine::Ref<HotBarMenu> hotBarMenu;
  engine::Ref<Inventory> bag;

  InventoryUIState state = InventoryUIState::None;
  InventoryUIState prevState = InventoryUIState::None;
  BagContext context = BagContext::World;
  int currSlotIndex = -1;
  int maxSlots = 20;
  bool canClickSelect = true;
  bool isDeathPack = false;
  // While set, a deposit of an item it refuses shows depositRefusal and moves nothing (the
  // shipping chest takes only what sells). Its opener clears it when the menu closes.
  std::function<bool(const ItemBase&)> canDeposit;
  std::string depositRefusal;

  // The fishing bait list: the bait picked, or none when the list closes without a pick.
  std::function<void(const ItemBase*)> onBaitChosen;

  bool IsOpen() const { return state != InventoryUIState::None; }
  const ItemSlot* currSlot() const;
  Inventory* currStorageInv() const { return storage_.Get(); }
  // The inventory the grid lists: the bag while depositing, else the one shown.
  Inventory* ListedInventory() const;
  BagButtons Buttons() const;

  void OpenItemList(Inventory& inv, ItemType filter, BagContext ctx);
  void OpenForBattle(IBattleItemUser& battle);
  // The bag's bait list for a cast; chosen answers once with the bait or none.
  void OpenForBait(Inventory& inv, std::function<void(const ItemBase*)> chosen);
  // The battle has the turn now: the menu hides without telling the battle.
  void CloseForBattle();
  void OpenItemListForChests(Inventory& chest, InventoryUIState chestState, bool deathPack);
  void UpdateItemList();
  void ItemSelected(int id);
  // A click on a grid button; the one that ends a long hold is not a choice.
  void ItemClicked(int id);
  void ItemPressedDown(int id);
  void ItemPressedUp(int id);
  void UseItemButton();
  void InvChoiceButtons(int id);  // 0: use on a monster, 1: give to the player
  void SortButton();
  void TrashButton();
  void ConfirmTrashButton();
  void CountSelected();  // the count selector's OK: a transfer or a discard
  void CloseInventory();
  void HotBarClicked(int place);
  // The selected item on a monster the party screen chose; true when the screen should
  // close (none of it is left, or an evolution started).
  bool UseItemOnMonster(Zephlet& mon);

  void Update() override;

 private:
  engine::InputAction* backAction_ = nullptr;  // looked up when first needed
  void ShowDetails();
  void ToggleUseButton();
  void UseSelectedItem();
  void AnswerBait(const ItemBase* bait);
  void UseOnMonster(const ItemSlot& slot);
  void UseSlotOn(const ItemSlot& slot, Zephlet& mon);
  void TeachMove(const ItemSlot& slot, Zephlet& mon);
  bool EvolveWith(const ItemSlot& slot, Zephlet& mon);
  void Transfer(int n);
  void CloseSortMenu();
  void EndSelection();
  void Show(bool on);
  void Notice(std::string text) const;
  ItemSlot* MutableSlot() const;

  engine::Ref<Inventory> storage_;
  const ItemSlot* currSlot_ = nullptr;
  ItemType filter_ = ItemType::None;
  IBattleItemUser* battle_ = nullptr;
  bool trashing_ = false;
  int heldButton_ = -1;
  int holdFrames_ = 0;
  bool skipClick_ = false;
};

}  // namespace game
