// What the bag menu does with the chosen item: use, give, discard, move to or from a chest,
// and closing.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/items/BattleItemUse.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/EvolutionItem.h"
#include "game/items/HotBarMenu.h"
#include "game/items/IBattleItemUser.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemSystem.h"
#include "game/items/RecoveryItem.h"
#include "game/items/TmItem.h"
#include "game/zephlets/MoveBase.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

namespace {

std::vector<Zephlet>* Party() {
  ItemSystem* items = ItemSystem::i;
  return items && items->party ? items->party() : nullptr;
}

// Without a party screen to choose on (a bag on its own), the item goes to the first member.
Zephlet* FirstMember() {
  std::vector<Zephlet>* party = Party();
  return party && !party->empty() ? &party->front() : nullptr;
}

// Without a party screen, an evolution item goes to the first member it evolves.
Zephlet* ChooseEvolving(const std::string& item) {
  std::vector<Zephlet>* party = Party();
  if (!party) return nullptr;
  for (Zephlet& m : *party) {
    if (m.CheckForEvolution(item)) return &m;
  }
  return nullptr;
}

}  // namespace

void InventoryUI::UseItemButton() {
  if (!canClickSelect || !currSlot()) return;
  if (state == InventoryUIState::Withdraw || state == InventoryUIState::Deposit) {
    CountSelectorUI* sel = countSelector.Get();
    if (sel && sel->IsShown()) {
      CountSelected();
    } else if (sel) {
      trashing_ = false;
      sel->ShowSelector(
          currSlot()->quantity, 1,
          state == InventoryUIState::Deposit ? "How many to deposit?" : "How many to take?");
    } else {
      Transfer(1);
    }
    return;
  }
  if (context == BagContext::Battle || context == BagContext::Fishing) {
    UseSelectedItem();
    return;
  }
  // On the watch the use button opens the choices; elsewhere they are open already.
  InvChoiceButtons(0);
}

void InventoryUI::InvChoiceButtons(int id) {
  const ItemSlot* slot = currSlot();
  if (!slot) return;
  if (id == 0) {
    UseSelectedItem();
    return;
  }
  auto* food = dynamic_cast<const RecoveryItem*>(slot->item);
  if (!food || !food->CanBeEaten()) {
    Notice("You can't give this item to the player");
    return;
  }
  const int energy = food->energyAmt;
  bag->UseItem(*food, 1);
  if (GameController* gc = GameController::Instance) gc->hooks.sleep.modifyEnergy(energy, true);
  Notice("You ate the " + food->itemName + ".");
  CloseInventory();
}

void InventoryUI::UseSelectedItem() {
  const ItemSlot* slot = currSlot();
  Inventory* inv = bag.Get();
  if (!slot || !inv || ListedInventory() != inv) return;
  if (context == BagContext::Fishing) {
    if (slot->item->itemType == ItemType::Bait) AnswerBait(slot->item);
    return;
  }
  if (context == BagContext::Battle) {
    if (!battle_) return;
    const bool card = slot->item->itemType == ItemType::CIM;
    IBattleItemUser* battle = battle_;
    const BattleItemUse::Result r = BattleItemUse::Use(*inv, *slot, *battle);
    if (!r.message.empty()) Notice(r.message);
    if (r.used) {
      CloseForBattle();
      return;
    }
    if (card) return;
    UpdateItemList();
    return;
  }
  if (!slot->item->CanUseOutsideBattle()) {
    Notice("This item can't be used outside battle.");
    return;
  }
  UseOnMonster(*slot);
}

// Answers the bait list once: the one who asked gets the bait (or none) and the list closes.
void InventoryUI::AnswerBait(const ItemBase* bait) {
  auto chosen = std::move(onBaitChosen);
  onBaitChosen = nullptr;
  if (bait) CloseInventory();
  if (chosen) chosen(bait);
}

void InventoryUI::UseOnMonster(const ItemSlot& slot) {
  ItemSystem* items = ItemSystem::i;
  // The party screen takes the choice and comes back through UseItemOnMonster.
  if (items && items->choosePartyMember && items->choosePartyMember()) return;
  Zephlet* mon = nullptr;
  if (dynamic_cast<const EvolutionItem*>(slot.item)) mon = ChooseEvolving(slot.item->itemName);
  if (!mon) mon = FirstMember();
  if (mon) UseItemOnMonster(*mon);
}

// True when the party screen should close: the item is used up, or an evolution started.
bool InventoryUI::UseItemOnMonster(Zephlet& mon) {
  const ItemSlot* slot = currSlot();
  if (!slot || !bag) return true;
  const ItemBase* item = slot->item;
  if (dynamic_cast<const EvolutionItem*>(item)) return EvolveWith(*slot, mon);
  UseSlotOn(*slot, mon);
  const ItemSlot* left = bag->GetItemSlot(*item);
  return !left || left->quantity <= 0;
}

void InventoryUI::UseSlotOn(const ItemSlot& slot, Zephlet& target) {
  if (dynamic_cast<const TmItem*>(slot.item)) {
    TeachMove(slot, target);
    return;
  }
  const ItemBase* item = slot.item;
  if (bag->UseItem(slot, &target)) {
    Notice("The player used " + item->Name());
  } else if (item->itemType == ItemType::Potion || item->itemType == ItemType::Food) {
    Notice("Item won't have any affect");
  }
  UpdateItemList();
}

// Any evolution naming the item counts, whatever its kind. The bag closes before the
// evolution starts, so the state it hands back afterwards is the world's.
bool InventoryUI::EvolveWith(const ItemSlot& slot, Zephlet& mon) {
  const std::string item = slot.item->itemName;
  GameController* gc = GameController::Instance;
  if (!mon.CheckForEvolution(item) || !gc || !gc->hooks.party.evolveWithItem) {
    Notice("Item won't have any affect");
    return false;
  }
  bag->UseItemSlot(slot, 1);
  CloseInventory();
  gc->hooks.party.evolveWithItem(mon, item);
  return true;
}

void InventoryUI::TeachMove(const ItemSlot& slot, Zephlet& target) {
  auto* disc = static_cast<const TmItem*>(slot.item);
  if (!disc->move) return;
  Zephlet* mon = &target;
  const std::string name = mon->Base().monName;
  const std::string& move = disc->move->moveName;
  if (disc->AlreadyKnows(*mon)) {
    Notice(name + " already knows " + move + "...");
  } else if (!disc->CanBeTaught(*mon)) {
    Notice(name + " can't learn " + move + "...");
  } else if (mon->LearnMove(*disc->move)) {
    if (!disc->IsReusable()) bag->UseItemSlot(slot, 1);
    Notice(name + " learned " + move + "!");
    UpdateItemList();
  } else {
    // Forgetting a move needs the move list of the party screen.
    Notice(name + " is trying to learn " + move + "...");
  }
}

void InventoryUI::TrashButton() {
  const ItemSlot* slot = currSlot();
  CountSelectorUI* sel = countSelector.Get();
  if (!slot || !sel) return;
  trashing_ = true;
  sel->ShowSelector(slot->quantity, slot->quantity, "How many to discard?");
  if (engine::GameObject* confirm = confirmTrashMenu.Get()) confirm->SetActive(true);
}

void InventoryUI::ConfirmTrashButton() {
  CountSelectorUI* sel = countSelector.Get();
  const ItemSlot* slot = currSlot();
  if (sel) sel->CloseSelectorUI();
  if (engine::GameObject* confirm = confirmTrashMenu.Get()) confirm->SetActive(false);
  if (!slot || !trashing_) return;
  trashing_ = false;
  const int n = sel ? sel->currCount : slot->quantity;
  ListedInventory()->RemoveItem(*slot, n);
  engine().audio().PlayOneShot("menu_cancel", engine::AudioSystem::kSfx, 1);
  UpdateItemList();
}

void InventoryUI::CountSelected() {
  CountSelectorUI* sel = countSelector.Get();
  if (!sel || !sel->IsShown()) return;
  if (trashing_) {
    ConfirmTrashButton();
    return;
  }
  const int n = sel->currCount;
  sel->CloseSelectorUI();
  Transfer(n);
}

// Refused when the receiver lacks the item and has no room: a slot past the capacity would
// have no place in the grid.
void InventoryUI::Transfer(int n) {
  const ItemSlot* slot = currSlot();
  Inventory* chest = storage_.Get();
  Inventory* b = bag.Get();
  if (!slot || !chest || !b) return;
  const ItemBase& item = *slot->item;
  n = std::clamp(n, 1, slot->quantity);
  canClickSelect = false;
  // A full slot takes no more: what does not fit stays where it was.
  if (state == InventoryUIState::Deposit) {
    n = std::min(n, chest->RoomFor(item));
    if (canDeposit && !canDeposit(item)) {
      Notice(depositRefusal);
    } else if (n <= 0) {
      Notice("No room in storage.");
    } else {
      chest->AddItem(item, n);
      b->RemoveItem(*slot, n);
      Notice("Deposited " + std::to_string(n) + " " + item.itemName + " into storage.");
    }
  } else if ((n = std::min(n, b->RoomFor(item))) <= 0) {
    Notice(ItemSystem::kNoRoom);
  } else {
    chest->RemoveItem(*slot, n);
    b->AddItem(item, n);
    Notice("Withdrew " + std::to_string(n) + " " + item.itemName + " from storage.");
  }
  canClickSelect = true;
  if (HotBarMenu* hb = hotBarMenu.Get()) hb->SetAllHotBarItems();
  UpdateItemList();
  if (state == InventoryUIState::Withdraw && chest->slots().empty()) CloseInventory();
}

void InventoryUI::CloseForBattle() {
  battle_ = nullptr;
  state = InventoryUIState::None;
  Show(false);
  engine().ui().SetFocus(nullptr);
}

void InventoryUI::CloseInventory() {
  if (!IsOpen()) return;
  if (CountSelectorUI* sel = countSelector.Get(); sel && sel->IsShown()) {
    sel->CloseSelectorUI();
    if (engine::GameObject* confirm = confirmTrashMenu.Get()) confirm->SetActive(false);
    trashing_ = false;
    return;
  }
  if (state == InventoryUIState::Sort) {
    CloseSortMenu();
    ToggleUseButton();
    return;
  }
  const bool fromWorld = context == BagContext::World && state == InventoryUIState::ItemSelect;
  if (context == BagContext::Battle && battle_) {
    IBattleItemUser* battle = battle_;
    battle_ = nullptr;
    battle->BagClosed();
  }
  state = InventoryUIState::None;
  EndSelection();
  Show(false);
  engine().ui().SetFocus(nullptr);
  if (context == BagContext::Fishing) {
    context = BagContext::World;
    AnswerBait(nullptr);
    return;
  }
  // Back to the watch's buttons; without a watch, straight back to the world.
  GameController* gc = GameController::Instance;
  if (!fromWorld || !gc || !gc->modes().Holds(this)) return;
  gc->LeaveMode(this);
  if (gc->hooks.gameWindow.backToTopMenu) gc->hooks.gameWindow.backToTopMenu();
}

}  // namespace game
