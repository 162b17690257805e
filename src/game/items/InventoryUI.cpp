/*
 * Drives the bag window for the bag itself, battles, bait, chests and the death pack. The Open
 * methods set the listed inventory, filter, context and state, then show the window, clear the
 * selection and let UpdateItemList map slots to buttons. ItemSelected either chooses a slot or, in
 * the Sort state, moves the chosen one. Details and buttons are derived afresh from the current
 * slot and state. A long press, counted in Update, starts sorting.
 */
#include "game/items/InventoryUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/items/BattleItemUse.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/HotBarMenu.h"
#include "game/items/IBattleItemUser.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSystem.h"

namespace game {

namespace {

constexpr const char* kBorder = "ui_hotbar_slot";
constexpr const char* kBorderSelected = "ui_hotbar_selected";

void SetShown(engine::UiButton* b, bool on) {
  if (b) b->gameObject().SetActive(on);
}

}  // namespace

const ItemSlot* InventoryUI::currSlot() const {
  const Inventory* inv = ListedInventory();
  // currSlot_ may point at a slot that has since been used up. Holds only compares addresses, so
  // the pointer is checked before anything reads through it.
  return inv && inv->Holds(currSlot_) ? currSlot_ : nullptr;
}

ItemSlot* InventoryUI::MutableSlot() const {
  Inventory* inv = ListedInventory();
  return inv && inv->Holds(currSlot_) ? inv->GetItemSlot(*currSlot_) : nullptr;
}

Inventory* InventoryUI::ListedInventory() const {
  // Depositing lists the bag although storage_ is the chest; in other states storage_ is what is
  // listed.
  if (state == InventoryUIState::Deposit) return bag.Get();
  return storage_.Get();
}

void InventoryUI::Notice(std::string text) const {
  if (ItemSystem* items = ItemSystem::i) items->Message(std::move(text));
}

void InventoryUI::Show(bool on) {
  gameObject().SetActive(on);
  if (HotBarMenu* hb = hotBarMenu.Get()) hb->SetAllHotBarItems();
}

void InventoryUI::OpenItemList(Inventory& inv, ItemType filter, BagContext ctx) {
  storage_ = engine::Ref<Inventory>(inv);
  filter_ = filter;
  context = ctx;
  isDeathPack = false;
  // The state must be set before EndSelection and UpdateItemList, since both find their inventory
  // through it.
  state = InventoryUIState::ItemSelect;
  if (engine::UiText* t = titleText.Get()) t->text = "Bag";
  // Shown before the first item is chosen, because ItemSelected does nothing while the window is
  // closed.
  Show(true);
  EndSelection();
  UpdateItemList();
  // Away from the watch, the bag opens with its first item chosen.
  const bool watch = engine().app().platformType() == engine::PlatformType::Watch;
  const ItemSlot* first = inv.GetFirstSlot();
  int at = 0;
  for (const InvItemButton& b : invItemButtons) {
    // The buttonID is used as an index into invItemButtons below, so the two must agree. If no
    // button shows the first slot, 0 stays.
    if (first && b.itemSlot == first) at = b.buttonID;
  }
  if (!watch && first) ItemSelected(at);
  if (!invItemButtons.empty())
    engine().ui().SetFocus(invItemButtons[static_cast<size_t>(at)].button.Get());
}

void InventoryUI::OpenForBattle(IBattleItemUser& battle) {
  battle_ = &battle;
  if (Inventory* b = bag.Get()) OpenItemList(*b, ItemType::None, BagContext::Battle);
}

void InventoryUI::OpenForBait(Inventory& inv, std::function<void(const ItemBase*)> chosen) {
  onBaitChosen = std::move(chosen);
  OpenItemList(inv, ItemType::Bait, BagContext::Fishing);
  // After OpenItemList, which sets the title to "Bag".
  if (engine::UiText* t = titleText.Get()) t->text = "Which bait?";
}

void InventoryUI::OpenItemListForChests(Inventory& chest, InventoryUIState chestState,
                                        bool deathPack) {
  storage_ = engine::Ref<Inventory>(chest);
  filter_ = ItemType::None;
  context = BagContext::World;
  isDeathPack = deathPack;
  state = chestState;
  if (engine::UiText* t = titleText.Get())
    t->text = chestState == InventoryUIState::Deposit ? "Deposit from bag" : "Storage";
  Show(true);
  EndSelection();
  UpdateItemList();
  if (!invItemButtons.empty()) engine().ui().SetFocus(invItemButtons[0].button.Get());
}

// The bag shows each slot on its own position; other inventories fill the grid in order.
// A slot without a position (-1) takes the first free button rather than indexing the grid.
void InventoryUI::UpdateItemList() {
  Inventory* inv = ListedInventory();
  for (InvItemButton& b : invItemButtons) b.itemSlot = nullptr;
  if (inv) {
    const bool own = inv == bag.Get();
    std::vector<const ItemSlot*> unplaced;
    // Counts only the slots that pass the tests below, so a chest's grid has no gaps: its third
    // listed slot goes to button 2. In the bag a slot at position 7 goes to button 7.
    size_t next = 0;
    for (const auto& s : inv->slots()) {
      if (s->quantity <= 0) continue;
      if (filter_ != ItemType::None && s->item->itemType != filter_) continue;
      const int at = own ? s->invSlotID : static_cast<int>(next++);
      if (at >= 0 && at < static_cast<int>(invItemButtons.size()) &&
          !invItemButtons[static_cast<size_t>(at)].itemSlot) {
        invItemButtons[static_cast<size_t>(at)].itemSlot = s.get();
      } else {
        // Held back until the placed slots are in, so that it cannot take a button that belongs to
        // a later one.
        unplaced.push_back(s.get());
      }
    }
    // When no button is free the slot is not drawn, but it stays in the inventory.
    for (const ItemSlot* s : unplaced) {
      for (InvItemButton& b : invItemButtons) {
        if (b.itemSlot) continue;
        b.itemSlot = s;
        break;
      }
    }
  }
  // Locks are drawn only over the bag, on empty places from maxSlots up; an item already sitting
  // there stays visible.
  const bool lockRest = inv && inv == bag.Get();
  for (InvItemButton& b : invItemButtons) {
    const ItemSlot* s = b.itemSlot;
    if (engine::UiImage* img = b.itemImg.Get()) {
      img->gameObject().SetActive(s != nullptr);
      if (s) img->sprite = s->item->GetItemImage();
    }
    if (engine::UiText* amt = b.itemAmtText.Get())
      amt->text = s && s->quantity > 1 ? std::to_string(s->quantity) : "";
    if (engine::UiImage* lock = b.lockedImg.Get())
      lock->gameObject().SetActive(lockRest && b.buttonID >= maxSlots && !s);
    if (engine::UiImage* border = b.border.Get())
      border->sprite = b.buttonID == currSlotIndex && s ? kBorderSelected : kBorder;
  }
  // The chosen slot may have been used up since the last update; its details and border must then
  // go too.
  if (!currSlot()) EndSelection();
  ToggleUseButton();
}

void InventoryUI::EndSelection() {
  // Cleared first, because ShowDetails and ToggleUseButton read it through currSlot and hide what
  // depends on it.
  currSlot_ = nullptr;
  currSlotIndex = -1;
  for (InvItemButton& b : invItemButtons) {
    if (engine::UiImage* border = b.border.Get()) border->sprite = kBorder;
  }
  ShowDetails();
  ToggleUseButton();
}

void InventoryUI::ItemSelected(int id) {
  if (!IsOpen() || id < 0 || id >= static_cast<int>(invItemButtons.size())) return;
  // The count being picked belongs to the current slot, so the choice must not change under it.
  if (countSelector && countSelector->IsShown()) return;
  const ItemSlot* shown = invItemButtons[static_cast<size_t>(id)].itemSlot;
  if (state == InventoryUIState::Sort) {
    if (id >= maxSlots) return;
    ItemSlot* moving = MutableSlot();
    Inventory* inv = ListedInventory();
    if (moving && inv) {
      // Swaps the two positions: moving from 2 to 5 sends the slot on 5 to 2. An empty target is
      // simply taken, and picking the slot's own place changes nothing.
      if (ItemSlot* other = inv->SlotAtPosition(id)) other->invSlotID = moving->invSlotID;
      moving->invSlotID = id;
    }
    // Restores the earlier state before the list and buttons are rebuilt, or they would still be
    // drawn as sorting.
    CloseSortMenu();
    EndSelection();
    UpdateItemList();
    return;
  }
  // Tested after the Sort branch, where an empty place is a valid target.
  if (!shown) return;
  currSlotIndex = id;
  currSlot_ = shown;
  for (InvItemButton& b : invItemButtons) {
    if (engine::UiImage* border = b.border.Get())
      border->sprite = b.buttonID == id ? kBorderSelected : kBorder;
  }
  ShowDetails();
  ToggleUseButton();
}

void InventoryUI::ShowDetails() {
  const ItemSlot* slot = currSlot();
  if (engine::GameObject* info = itemInfoObj.Get()) info->SetActive(slot != nullptr);
  if (!slot) return;
  if (engine::UiImage* img = itemImage.Get()) img->sprite = slot->item->GetItemImage();
  if (engine::UiText* name = itemNameText.Get())
    name->text =
        slot->item->itemName + (slot->quantity > 1 ? "  X" + std::to_string(slot->quantity) : "");
  if (engine::UiText* desc = itemDesc.Get()) desc->text = slot->item->GetDescription();
}

BagButtons InventoryUI::Buttons() const {
  BagMenuRules::Query q;
  // Sorting is a step within another state, so the rules are asked about the state it began in.
  q.state = state == InventoryUIState::Sort ? prevState : state;
  q.platform = engine().app().platformType();
  q.context = context;
  const ItemSlot* slot = currSlot();
  q.item = slot ? slot->item : nullptr;
  q.quantity = slot ? slot->quantity : 0;
  q.ownInventory = ListedInventory() == bag.Get() && state != InventoryUIState::Deposit;
  const GameController* gc = GameController::Instance;
  // Without a GameController the bag counts as being in its own state.
  q.bagState = !gc || gc->state() == GameState::InvStorage;
  return BagMenuRules::Buttons(q);
}

void InventoryUI::ToggleUseButton() {
  const BagButtons b = Buttons();
  // While sorting, every button set here is hidden, as the next click picks a place.
  const bool sorting = state == InventoryUIState::Sort;
  // On the watch the use button leads to the choices, so those wait for it.
  SetShown(useButton.Get(), b.use && !sorting);
  if (engine::UiText* label = useLabel.Get()) label->text = b.useLabel;
  SetShown(trashButton.Get(), b.trash && !sorting);
  SetShown(choiceMonButton.Get(), b.onMonster && !sorting && b.choiceMenu);
  SetShown(choicePlayerButton.Get(), b.onPlayer && !sorting && b.choiceMenu);
  SetShown(choiceSortButton.Get(), b.sort && !sorting && b.choiceMenu);
}

void InventoryUI::ItemClicked(int id) {
  if (skipClick_) {
    // Swallows the single click that follows a long press; ItemSelected would otherwise take it as
    // the place to move to.
    skipClick_ = false;
    return;
  }
  ItemSelected(id);
}

void InventoryUI::ItemPressedDown(int id) {
  // Only one button is timed at once; a second press is ignored until the first ends.
  if (context == BagContext::Shop || heldButton_ >= 0) return;
  heldButton_ = id;
  holdFrames_ = 0;
}

void InventoryUI::ItemPressedUp(int id) {
  // Update calls this itself once the hold is long enough, with the button still down. That clears
  // heldButton_, so the real release no longer matches and counts as short.
  const bool long_ = id == heldButton_ && holdFrames_ >= kHoldFrames;
  heldButton_ = -1;
  holdFrames_ = 0;
  if (!long_ || state != InventoryUIState::ItemSelect) return;
  // Set only once the press is known to start sorting, so that a short press keeps its click.
  skipClick_ = true;
  ItemSelected(id);
  if (currSlot()) SortButton();
}

void InventoryUI::SortButton() {
  // A second call while sorting would save Sort as prevState, and CloseSortMenu could then not
  // leave it.
  if (!currSlot() || state == InventoryUIState::Sort) return;
  prevState = state;
  state = InventoryUIState::Sort;
  if (engine::UiText* t = titleText.Get()) t->text = "Pick a new place or a hot-bar place";
  ToggleUseButton();
}

void InventoryUI::CloseSortMenu() {
  state = prevState;
  if (engine::UiText* t = titleText.Get()) t->text = "Bag";
}

void InventoryUI::HotBarClicked(int place) {
  HotBarMenu* hb = hotBarMenu.Get();
  if (!hb) return;
  // Placing needs the bag itself to be listed. Over a chest or with the window closed, the click
  // picks the place as the item in hand instead.
  const bool placing = IsOpen() && ListedInventory() == bag.Get() &&
                       (state == InventoryUIState::Sort || state == InventoryUIState::ItemSelect);
  hb->HotBarSortClicked(place, placing, placing ? MutableSlot() : nullptr);
  // Choosing a hot-bar place also finishes a sort, with the slot's bag position unchanged.
  if (state == InventoryUIState::Sort) CloseSortMenu();
  ToggleUseButton();
}

void InventoryUI::Update() {
  // The index is passed by value, so ItemPressedUp can clear heldButton_ and still know which
  // button it was.
  if (heldButton_ >= 0 && ++holdFrames_ >= kHoldFrames) ItemPressedUp(heldButton_);
  if (!IsOpen()) return;
  // Opened as the bag's own mode, the controller hands it Back; over a battle or a chest,
  // it reads Back itself.
  const GameController* gc = GameController::Instance;
  // Reading Back here as well would handle one press twice.
  if (gc && gc->modes().TopOwner() == this) return;
  // Looked up on first need and kept; while it is not found, the search repeats each frame.
  if (!backAction_) backAction_ = engine().input().FindAction(kBackAction);
  if (backAction_ && backAction_->WasPressedThisFrame()) CloseInventory();
}

}  // namespace game
