/*
 * Runs the use of a storage chest as coroutines. Interact either strikes the chest, when a hammer
 * is held, or asks what to do and then opens the bag menu on the chest's Inventory between a lid
 * opening and a lid closing. The static coroutines hold the chest by Ref and test it again after
 * their waits, before they touch it. The InvStorage mode is entered and left with the same token.
 */
#include "game/items/InvChest.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemSystem.h"
#include "game/items/ToolBase.h"

namespace game {

namespace {

// These are positions in the answer list given to showDialogText in InteractCo, so both must keep
// the same order.
constexpr int kDeposit = 0;
constexpr int kWithdraw = 1;
constexpr int kColor = 2;
constexpr int kCancel = 3;
constexpr float kLidFrame = 0.05f;
constexpr float kLidSettle = 0.1f;

}  // namespace

bool InvChest::HoldsHammer() const {
  const ItemSystem* items = ItemSystem::i;
  // With nothing in hand the cast of a null pointer gives null, so the answer is no.
  auto* tool = items ? dynamic_cast<const ToolBase*>(items->HeldItem()) : nullptr;
  return tool && tool->toolType == ToolType::Hammer;
}

std::string InvChest::InteractImg() {
  // HoldsHammer was true, which proves that both the ItemSystem and the held item exist.
  if (HoldsHammer()) return ItemSystem::i->HeldItem()->GetItemImage();
  return kOpenIcon;
}

engine::Co InvChest::Interact() {
  return InteractCo(engine::Ref<InvChest>(this));
}

// Breaking a chest that still holds items used to scatter them as drops that were never
// saved; such a chest now refuses the hammer.
void InvChest::Hit() {
  const Inventory* inv = gameObject().GetComponent<Inventory>();
  ItemSystem* items = ItemSystem::i;
  if (inv && !inv->slots().empty()) {
    if (items) items->Message("Empty the chest before breaking it.");
    return;
  }
  engine().audio().PlayOneShot("bump");
  // From 3, the first two hits leave 2 and 1 and return; the third reaches 0 and destroys the
  // chest.
  if (--health > 0) return;
  engine().Destroy(gameObject());
}

engine::Co InvChest::OpenChest(bool doesOpen) {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  engine().audio().PlayOneShot("door_open");
  const int n = static_cast<int>(chestSprites.size());
  for (int k = 0; k < n; ++k) {
    // Three sprites run 0, 1, 2 to open and 2, 1, 0 to close; with the settling pause that takes 3
    // x 0.05 + 0.1 = 0.25 seconds.
    const int frame = doesOpen ? k : n - 1 - k;
    if (sprite) sprite->SetSprite(chestSprites[static_cast<size_t>(frame)]);
    co_await engine::WaitRealSeconds(kLidFrame);
  }
  co_await engine::WaitRealSeconds(kLidSettle);
}

engine::Co InvChest::OpenMenuCo(engine::Ref<InvChest> self, int menuState) {
  ItemSystem* items = ItemSystem::i;
  InventoryUI* menu = items ? items->inventoryMenu.Get() : nullptr;
  Inventory* inv = self->gameObject().GetComponent<Inventory>();
  if (!menu || !inv) co_return;
  engine::Ref<InventoryUI> menuRef(menu);
  engine::Co open = self->OpenChest(true);
  co_await open;
  if (!self || !menuRef) co_return;
  menuRef->OpenItemListForChests(*inv, static_cast<InventoryUIState>(menuState), false);
  // A menu that no longer exists counts as closed, or this wait would never end.
  auto closed = [menuRef] { return !menuRef || !menuRef->IsOpen(); };
  co_await engine::WaitUntil(closed);
  if (!self) co_return;
  engine::Co shut = self->OpenChest(false);
  co_await shut;
}

engine::Co InvChest::InteractCo(engine::Ref<InvChest> self) {
  GameController* gc = GameController::Instance;
  ItemSystem* items = ItemSystem::i;
  if (!self || !gc || !items) co_return;
  if (self->HoldsHammer()) {
    self->Hit();
    co_return;
  }
  // Used only as a key for the mode and never dereferenced, so it can still end the mode if the
  // chest is gone by then.
  const void* token = self.Get();
  // The question is asked in the use's Dialog state, where the dialogue reads the keys; the
  // chest's own state begins with its menu.
  engine::CoOf<int> asked = gc->hooks.dialogue.showDialogText(
      "Accessing item storage", {"Deposit", "Withdraw", "Color", "Cancel"});
  // A question that ends without an answer counts as Cancel.
  const int choice = (co_await asked).value_or(kCancel);
  // Leaving here is fine for the mode, which has not been entered yet; from EnterMode on, each
  // branch must run through to LeaveMode.
  if (!self) co_return;
  if (GameController* now = GameController::Instance) now->EnterMode(GameState::InvStorage, token);
  self->selectedChoice = choice;
  const Inventory* inv = self->gameObject().GetComponent<Inventory>();
  if (choice == kDeposit) {
    engine::Co menu = OpenMenuCo(self, static_cast<int>(InventoryUIState::Deposit));
    co_await menu;
  } else if (choice == kWithdraw) {
    if (inv && inv->slots().empty()) {
      items->Message("No items in storage");
    } else {
      engine::Co menu = OpenMenuCo(self, static_cast<int>(InventoryUIState::Withdraw));
      co_await menu;
    }
  } else if (choice == kColor) {
    items->Message("You forgot you're crayons...");
  }
  if (GameController* after = GameController::Instance) after->LeaveMode(token);
}

}  // namespace game
