/*
 * Keeps the slots of one inventory and the rule that an item has a single slot. Lookups go by the
 * item's address, so a slot of another inventory can be passed in to name the item. Uses and
 * removals go through Take, which erases a slot that reaches 0, and then through Changed, which
 * tells the listener. AddItem and Append do not notify, so their callers refresh what they show.
 */
#include "game/items/Inventory.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/items/ItemBase.h"
#include "game/items/SlotRecord.h"
#include "game/items/ToolBase.h"

namespace game {

bool InCategory(const ItemBase& item, ItemCategory category) {
  const ItemType t = item.itemType;
  switch (category) {
    case ItemCategory::Items:
      return t == ItemType::Potion;
    case ItemCategory::CIMs:
      return t == ItemType::CIM;
    case ItemCategory::Tms:
      return t == ItemType::TMs || t == ItemType::EVO;
    case ItemCategory::Misc:
      return t == ItemType::Misc || t == ItemType::Seed || t == ItemType::Fish;
  }
  // A type named in no case above, such as Bait, belongs to no category and is absent from
  // GetItemsOfCategory.
  return false;
}

ItemSlot& Inventory::AddItem(const ItemBase& item, int amt) {
  if (ItemSlot* held = GetItemSlot(item)) {
    held->quantity = ItemSlot::ClampedSum(held->quantity, amt);
    return *held;
  }
  auto slot = std::make_unique<ItemSlot>(&item, ItemSlot::ClampedSum(0, amt));
  // With no free position this is -1; the slot is still added, and the bag menu gives it the first
  // free button.
  slot->invSlotID = GetNextFreeSlot();
  slots_.push_back(std::move(slot));
  return *slots_.back();
}

int Inventory::RoomFor(const ItemBase& item) const {
  // A held item needs no new slot, so even a full inventory has room for more of it.
  if (const ItemSlot* held = GetItemSlot(item)) return ItemSlot::kMaxCount - held->quantity;
  return HasEmptySpots() ? ItemSlot::kMaxCount : 0;
}

int Inventory::GetNextFreeSlot() const {
  std::array<bool, kPositions> taken{};
  for (const auto& s : slots_) {
    // Positions outside the grid are skipped, as they would index past the array. With 0, 1 and 3
    // taken the result is 2.
    if (s->invSlotID >= 0 && s->invSlotID < kPositions)
      taken[static_cast<size_t>(s->invSlotID)] = true;
  }
  for (int i = 0; i < kPositions; ++i) {
    if (!taken[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

ItemSlot* Inventory::GetItemSlot(const ItemBase& item) const {
  for (const auto& s : slots_) {
    if (s->item == &item) return s.get();
  }
  return nullptr;
}

bool Inventory::Holds(const ItemSlot* slot) const {
  // Compares addresses and never reads through slot, so a pointer to a slot already erased may be
  // asked about.
  return slot && std::any_of(slots_.begin(), slots_.end(),
                             [slot](const auto& s) { return s.get() == slot; });
}

void Inventory::Take(ItemSlot* slot, int amt) {
  if (!slot) return;
  // Widened before the minus, because negating the lowest int would overflow.
  slot->quantity = ItemSlot::ClampedSum(slot->quantity, -static_cast<long long>(amt));
  if (slot->quantity > 0) return;
  // The slot must be one of this inventory's: erasing at end() is undefined. Callers get it from
  // GetItemSlot. After this line the pointer is dead.
  slots_.erase(std::find_if(slots_.begin(), slots_.end(),
                            [slot](const auto& s) { return s.get() == slot; }));
}

void Inventory::UseItem(const ItemBase& item, int amt) {
  if (item.IsReusable()) return;
  Take(GetItemSlot(item), amt);
  Changed();
}

const ItemBase* Inventory::UseItem(const ItemSlot& slot, Zephlet* selected) {
  ItemSlot* held = GetItemSlot(slot);
  if (!held) return nullptr;
  // Kept apart from the slot, since Take destroys the slot when its last item goes and the item is
  // still returned.
  const ItemBase* item = held->item;
  // A use without effect costs nothing and notifies nobody.
  if (!item->Use(selected)) return nullptr;
  if (item->IsReusable()) return item;
  Take(held, 1);
  Changed();
  return item;
}

void Inventory::UseItemSlot(const ItemSlot& slot, int amt) {
  Take(GetItemSlot(slot), amt);
  Changed();
}

// Unlike a use, a removal used to leave the hot bar showing a slot that had left the bag.
void Inventory::RemoveItem(const ItemSlot& slot, int amt) {
  ItemSlot* held = GetItemSlot(slot);
  if (!held) return;
  Take(held, amt);
  Changed();
}

void Inventory::RemoveSlot(const ItemSlot& slot) {
  ItemSlot* held = GetItemSlot(slot);
  if (!held) return;
  // If the caller passed this inventory's own slot, its reference is dead after this call.
  Take(held, held->quantity);
  Changed();
}

ItemSlot* Inventory::GetFirstSlot() const {
  ItemSlot* best = nullptr;
  for (const auto& s : slots_) {
    if (!best || s->invSlotID < best->invSlotID) best = s.get();
  }
  return best;
}

// A bought or given upgrade sits beside the starting tool: the best of the kind is the one used.
ItemSlot* Inventory::GetToolSlot(ToolType type) const {
  ItemSlot* best = nullptr;
  int bestLevel = -1;
  for (const auto& s : slots_) {
    auto* tool = dynamic_cast<const ToolBase*>(s->item);
    // Only a higher level replaces the best, so of two equal tools the one listed first wins.
    // Starting from -1 lets a level 0 tool count.
    if (!tool || tool->toolType != type || tool->toolLevel <= bestLevel) continue;
    best = s.get();
    bestLevel = tool->toolLevel;
  }
  return best;
}

std::vector<ItemSlot*> Inventory::GetItemsOfType(ItemType type) const {
  std::vector<ItemSlot*> out;
  for (const auto& s : slots_) {
    if (s->item->itemType == type) out.push_back(s.get());
  }
  return out;
}

std::vector<ItemSlot*> Inventory::GetItemsOfCategory(ItemCategory category) const {
  std::vector<ItemSlot*> out;
  for (const auto& s : slots_) {
    if (InCategory(*s->item, category)) out.push_back(s.get());
  }
  return out;
}

ItemSlot* Inventory::SlotAtPosition(int position) const {
  for (const auto& s : slots_) {
    if (s->invSlotID == position) return s.get();
  }
  return nullptr;
}

int Inventory::NonToolSlotCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                        [](const auto& s) { return !s->item->IsTool(); }));
}

void Inventory::ClearAllSlots() {
  slots_.clear();
  Changed();
}

void Inventory::ClearSlotsButTools() {
  // Moves the owning pointers and not the slots, so the tools that stay keep their addresses.
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                              [](const auto& s) { return !s->item->IsTool(); }),
               slots_.end());
  Changed();
}

std::string Inventory::GetSlotData(bool skipTools) const {
  return SlotRecord::Write(slots_, skipTools);
}

void Inventory::SetSlotData(std::string_view data, const ItemDatabase& db, engine::Log* log) {
  // Pointers to the old slots end here, even when the record holds the same items.
  slots_.clear();
  for (const ItemSlot& s : SlotRecord::Read(data, db, log)) {
    // One item never takes two slots: a doubled entry joins the first.
    if (ItemSlot* held = GetItemSlot(*s.item)) {
      // Entries of 5 and 3 become one slot of 8, which keeps the first entry's positions.
      held->quantity = ItemSlot::ClampedSum(held->quantity, s.quantity);
      if (log) log->Warning("slot record holds " + s.item->itemCode + " twice; joined");
    } else {
      Append(s);
    }
  }
  // Once, after the whole record is in, so the listener does not see a half-filled bag.
  Changed();
}

ItemSlot& Inventory::Append(const ItemSlot& slot) {
  slots_.push_back(std::make_unique<ItemSlot>(slot));
  return *slots_.back();
}

}  // namespace game
