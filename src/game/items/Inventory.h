#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemType.h"

namespace engine {
class Log;
}

namespace game {

class ItemBase;
class ItemDatabase;
class Zephlet;

// An ordered list of slots, one per distinct item, with no stack limit. Serves the bag, the
// storage chests, the shipping chest and the death pack. Slots keep their address while
// they are held, so the menus may point at them.
class Inventory : public engine::Component {
 public:
  static constexpr int kPositions = 30;  // grid positions of every inventory
  static constexpr int kOtherCapacity = 30;

  bool isPlayerInv = false;
  int maxSlots = 20;  // the bag's capacity; other inventories hold 30
  // Runs after a use or a removal, so the hot bar never shows a slot that left.
  std::function<void()> onSlotsChanged;

  const std::vector<std::unique_ptr<ItemSlot>>& slots() const { return slots_; }
  int Capacity() const { return isPlayerInv ? maxSlots : kOtherCapacity; }

  // Raises the item's slot by amt (which may be negative; the slot stays even at 0), or
  // appends a new slot at the lowest free position. Never refuses: callers that respect the
  // capacity ask CanTake or HasEmptySpots first.
  ItemSlot& AddItem(const ItemBase& item, int amt);
  ItemSlot& AddItem(const ItemSlot& other, int amt) { return AddItem(*other.item, amt); }
  bool HasEmptySpots() const { return static_cast<int>(slots_.size()) < Capacity(); }
  // Holds the item already or has room for a new slot.
  bool CanTake(const ItemBase& item) const { return GetItemSlot(item) || HasEmptySpots(); }
  // How many more of the item its slot can hold (ItemSlot::kMaxCount for a new slot; 0 when
  // there is no room for one).
  int RoomFor(const ItemBase& item) const;
  int GetNextFreeSlot() const;
  ItemSlot* GetItemSlot(const ItemBase& item) const;
  ItemSlot* GetItemSlot(const ItemSlot& other) const { return GetItemSlot(*other.item); }
  bool Holds(const ItemSlot* slot) const;

  // Uses amt up unless the item is reusable.
  void UseItem(const ItemBase& item, int amt);
  // Uses the item on mon; the item when it took effect (one used up unless reusable).
  const ItemBase* UseItem(const ItemSlot& slot, Zephlet* selected);
  // Takes amt regardless of reusability (build costs).
  void UseItemSlot(const ItemSlot& slot, int amt);
  void RemoveItem(const ItemSlot& slot, int amt);
  // Drops the whole slot (the bag's trash).
  void RemoveSlot(const ItemSlot& slot);

  ItemSlot* GetFirstSlot() const;
  ItemSlot* GetToolSlot(ToolType type) const;
  std::vector<ItemSlot*> GetItemsOfType(ItemType type) const;
  std::vector<ItemSlot*> GetItemsOfCategory(ItemCategory category) const;
  ItemSlot* SlotAtPosition(int position) const;
  int NonToolSlotCount() const;

  void ClearAllSlots();
  void ClearSlotsButTools();

  // The slot record; with skipTools, tool slots are left out.
  std::string GetSlotData(bool skipTools) const;
  void SetSlotData(std::string_view data, const ItemDatabase& db, engine::Log* log);
  // Appends a slot as read from a record (no position search).
  ItemSlot& Append(const ItemSlot& slot);

 private:
  void Take(ItemSlot* slot, int amt);
  void Changed() const {
    if (onSlotsChanged) onSlotsChanged();
  }
  std::vector<std::unique_ptr<ItemSlot>> slots_;
};

bool InCategory(const ItemBase& item, ItemCategory category);

}  // namespace game
