/*
 * Runs the farm's building menu, where materials from the bag become build items. Opening clears
 * the selection and enters Building mode, CheckIfHasAllItems selects an entry and shows its cost,
 * and AddBuildItem pays for the selected entry and puts the piece in the bag. An index means the
 * same position in amounts and in the database's buildables list.
 */
#include "game/farm/BuildMenu.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/farm/FarmManager.h"
#include "game/items/BuildItem.h"
#include "game/items/HotBarMenu.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"

namespace game {

bool BuildMenu::IsOpen() const {
  return root && root->activeSelf();
}

// Null for an index outside the list, such as the -1 of no selection, and for an entry that is not
// a BuildItem.
const BuildItem* BuildMenu::Item(int index) const {
  const FarmManager* fm = farm.Get();
  const ItemSystem* it = fm ? fm->items.Get() : nullptr;
  if (!it || !it->db || index < 0) return nullptr;
  const auto& list = it->db->Items(ItemDatabase::buildables);
  if (index >= static_cast<int>(list.size())) return nullptr;
  return dynamic_cast<const BuildItem*>(list[static_cast<size_t>(index)].get());
}

void BuildMenu::RefreshAmounts() {
  const Inventory* bag = farm ? farm->Bag() : nullptr;
  for (size_t i = 0; i < amounts.size(); ++i) {
    const BuildItem* item = Item(static_cast<int>(i));
    const ItemSlot* slot = item && bag ? bag->GetItemSlot(*item) : nullptr;
    if (engine::UiText* t = amounts[i].Get())
      t->text = slot && slot->quantity > 0 ? std::to_string(slot->quantity) : "";
  }
}

void BuildMenu::OpenBuildMenu() {
  if (!root || !controller) return;
  // -1 makes AddBuildItem refuse until an entry has been checked.
  currBuildIndex = -1;
  if (nameText) nameText->text = "";
  if (descText) descText->text = "";
  if (costText) costText->text = "";
  if (buildButton) buildButton->SetActive(false);
  RefreshAmounts();
  root->SetActive(true);
  engine::Ref<BuildMenu> self(*this);
  controller->EnterMode(GameState::Building, this, [self](const ModeActions& a) {
    if (self && (a.back || a.menu)) self->CloseBuildMenu();
  });
  if (!entries.empty() && entries[0]) engine().ui().SetFocus(entries[0].Get());
}

void BuildMenu::CloseBuildMenu() {
  if (root) root->SetActive(false);
  engine().ui().SetFocus(nullptr);
  if (controller) controller->LeaveMode(this);
}

// More than a test: it also makes index the current entry and rewrites the texts and the button.
// An item missing from the bag counts as 0 held, so a need of 5 shows as 0/5 and hides the button.
bool BuildMenu::CheckIfHasAllItems(int index) {
  const BuildItem* item = Item(index);
  const Inventory* bag = farm ? farm->Bag() : nullptr;
  if (!item || !bag) return false;
  currBuildIndex = index;
  if (nameText) nameText->text = item->itemName;
  if (descText) descText->text = item->description;
  bool hasAll = true;
  std::string costs;
  for (const ItemsToBuild& need : item->itemsNeeded) {
    const ItemSlot* slot = need.item ? bag->GetItemSlot(*need.item) : nullptr;
    const int held = slot ? slot->quantity : 0;
    hasAll = hasAll && held >= need.itemAmt;
    if (!costs.empty()) costs += "  ";
    costs += (need.item ? need.item->itemName : std::string("?")) + " " + std::to_string(held) +
             "/" + std::to_string(need.itemAmt);
  }
  if (costText) costText->text = costs;
  if (buildButton) buildButton->SetActive(hasAll);
  return hasAll;
}

bool BuildMenu::AddBuildItem() {
  const BuildItem* item = Item(currBuildIndex);
  FarmManager* fm = farm.Get();
  Inventory* bag = fm ? fm->Bag() : nullptr;
  if (!item || !bag || !CheckIfHasAllItems(currBuildIndex)) return false;
  // The piece needs a place in the bag, like anything else the bag gains.
  if (!bag->CanTake(*item)) {
    if (fm->items) fm->items->Message(ItemSystem::kNoRoom);
    return false;
  }
  for (const ItemsToBuild& need : item->itemsNeeded)
    if (const ItemSlot* slot = bag->GetItemSlot(*need.item)) bag->UseItemSlot(*slot, need.itemAmt);
  ItemSlot& made = bag->AddItem(*item, 1);
  HotBarMenu* hb = fm->items ? fm->items->hotBarMenu.Get() : nullptr;
  // A quantity of 1 means the bag held none before; a piece that already has a hot-bar slot keeps
  // it.
  if (hb && made.quantity <= 1 && made.hotbarSlotID < 0)
    made.hotbarSlotID = hb->GetFirstEmptyHBSlot();
  if (hb) hb->SetAllHotBarItems();
  // The materials just spent change the held counts, so the costs, the button and the amounts are
  // refreshed for the next build.
  CheckIfHasAllItems(currBuildIndex);
  RefreshAmounts();
  return true;
}

}  // namespace game
