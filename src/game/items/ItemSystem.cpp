/*
 * Moves items between the bag, the placed chests and text records, and opens the bag and pack
 * menus. Collaborators are held as refs that are fetched and tested on use, so a missing one makes
 * a call do less or nothing. Chests are written out by walking the children of chestParent and
 * rebuilt there from the same record format. Bag contents change through AddItem, after which the
 * hot bar is refreshed and a pop-up shows the gain.
 */
#include "game/items/ItemSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/items/ChestsRecord.h"
#include "game/items/HotBarMenu.h"
#include "game/items/InvChest.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemDatabase.h"
#include "game/items/SlotRecord.h"
#include "game/presentation/ItemPopUp.h"

namespace game {

ItemSystem* ItemSystem::i = nullptr;

void ItemSystem::Awake() {
  i = this;
}

void ItemSystem::OnDestroy() {
  // Clears the pointer only if it is still this instance, so a system that woke later stays
  // reachable.
  if (i == this) i = nullptr;
}

GameController* ItemSystem::controller() const {
  return GameController::Instance;
}

void ItemSystem::Message(std::string text) const {
  if (GameController* gc = controller()) gc->hooks.ui.localMessage(std::move(text));
}

bool ItemSystem::GiveToBag(const ItemBase& item, int n) {
  Inventory* b = bag.Get();
  if (!b) return false;
  // Tested before AddItem, so a refusal leaves bag, hot bar and pop-up untouched.
  if (!b->CanTake(item)) {
    Message(kNoRoom);
    return false;
  }
  // The slot's total after the add: giving 3 to a slot of 5 shows 3 gained, 8 held.
  const int now = b->AddItem(item, n).quantity;
  if (HotBarMenu* hb = hotBarMenu.Get()) hb->SetAllHotBarItems();
  if (ItemPopUp* popUp = ItemPopUp::i) popUp->OpenItemAddPopUp(item.icon, n, now);
  return true;
}

std::string ItemSystem::GetAllChestsString() const {
  std::vector<ChestsRecord::Entry> entries;
  if (engine::GameObject* parent = chestParent.Get()) {
    for (const auto& child : parent->children()) {
      // A destroyed chest can still be listed among the children and must not be saved.
      if (child->IsDestroyed()) continue;
      const auto* chest = child->GetComponent<InvChest>();
      const auto* inv = child->GetComponent<Inventory>();
      if (!chest || !inv) continue;
      const engine::Vec2 at = child->Position();
      // Floor gives the cell on both sides of zero: -2.5 is saved as -3, and the 0.5 added on
      // loading restores -2.5. A plain cast would give -2 and shift the chest.
      entries.push_back({static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)),
                         chest->color, inv->GetSlotData(false)});
    }
  }
  return ChestsRecord::Write(entries);
}

void ItemSystem::LoadAllChests(std::string_view data) {
  engine::GameObject* parent = chestParent.Get();
  const ItemDatabase* items = db.Get();
  if (!parent || !items) return;
  for (const auto& child : parent->children()) engine().Destroy(*child);
  for (const ChestsRecord::Entry& e : ChestsRecord::Read(data, &engine().log())) {
    engine::GameObject* made = engine().templates().Instantiate(
        kStorageChestTemplate, engine::DataNode::Parse("{}", "chests"), {e.x + 0.5f, e.y + 0.5f},
        parent);
    if (!made) continue;
    made->GetComponent<InvChest>()->color = e.color;
    made->GetComponent<Inventory>()->SetSlotData(e.slots, *items, &engine().log());
  }
}

std::string ItemSystem::TakeAllIntoBag(std::string_view record) {
  Inventory* b = bag.Get();
  const ItemDatabase* items = db.Get();
  // With nowhere to put the items, the whole record goes back unchanged, so nothing is lost.
  if (!b || !items) return std::string(record);
  Inventory rest;
  for (const ItemSlot& s : SlotRecord::Read(record, *items, &engine().log())) {
    // What a full slot cannot take stays in the pack.
    const int taken = std::min(s.quantity, b->RoomFor(*s.item));
    if (taken > 0) {
      const int now = b->AddItem(*s.item, taken).quantity;
      if (ItemPopUp* popUp = ItemPopUp::i) popUp->OpenItemAddPopUp(s.item->icon, taken, now);
    }
    if (taken < s.quantity) {
      // Copying the slot keeps its position and quality; only the count changes.
      ItemSlot left = s;
      left.quantity = s.quantity - taken;
      rest.Append(left);
    }
  }
  if (!rest.slots().empty()) Message(kNoRoom);
  if (HotBarMenu* hb = hotBarMenu.Get()) hb->SetAllHotBarItems();
  return rest.GetSlotData(false);
}

void ItemSystem::OpenBagMenu(bool fromBattle) {
  InventoryUI* menu = inventoryMenu.Get();
  Inventory* b = bag.Get();
  if (!menu || !b || menu->IsOpen()) return;
  GameController* gc = controller();
  // The bag's mode is the menu's own: its close pops it. Back and Menu close the bag, the
  // Bag action the watch with it.
  if (!fromBattle && gc) {
    // The handler outlives this call, so it holds a ref and checks the menu again on each use.
    engine::Ref<InventoryUI> bagMenu(*menu);
    gc->EnterMode(GameState::InvStorage, menu, [bagMenu](const ModeActions& pressed) {
      InventoryUI* m = bagMenu.Get();
      GameController* now = GameController::Instance;
      if (!m || !now) return;
      if (pressed.bag) {
        m->CloseInventory();
        now->hooks.gameWindow.closeMenu();
      } else if (pressed.back || pressed.menu) {
        m->CloseInventory();
      }
    });
  }
  engine().audio().PlayOneShot("menu_confirm");
  menu->OpenItemList(*b, ItemType::None, fromBattle ? BagContext::Battle : BagContext::World);
}

engine::CoOf<std::string> ItemSystem::ChooseFromPackCo(std::string record) {
  engine::Ref<InventoryUI> menu = inventoryMenu;
  const ItemDatabase* items = db.Get();
  // No value means nothing was taken; an empty string means the pack was emptied.
  if (!menu || !items) co_return std::nullopt;  // nothing shown, nothing taken
  engine::GameObject& view = gameObject().CreateChild("PackView");
  engine::Ref<Inventory> pack(view.AddComponent<Inventory>());
  pack->SetSlotData(record, *items, &engine().log());
  // An empty pack skips the menu and the wait, and goes straight to the clean-up.
  if (!pack->slots().empty()) {
    menu->OpenItemListForChests(*pack, InventoryUIState::Withdraw, true);
    // A menu that has been destroyed counts as closed, otherwise the wait would never end.
    auto closed = [menu] { return !menu || !menu->IsOpen(); };
    co_await engine::WaitUntil(closed);
  }
  // The view may have gone during the wait, so it is tested again before being read.
  if (!pack) co_return std::nullopt;
  std::string left = pack->GetSlotData(false);
  engine().Destroy(pack->gameObject());
  co_return left;
}

const ItemBase* ItemSystem::HeldItem() const {
  const HotBarMenu* hb = hotBarMenu.Get();
  const ItemSlot* slot = hb ? hb->GetCurrentHotBarItem() : nullptr;
  return slot ? slot->item : nullptr;
}

}  // namespace game
