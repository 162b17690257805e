#pragma once

namespace game {

class ItemBase;

// One distinct item of an inventory, its count and its places in the grid and the hot bar.
struct ItemSlot {
  // The most one slot holds: every add and every record read is held to it.
  static constexpr int kMaxCount = 9999;
  // a + b, held to 0..kMaxCount (the sum is taken wide, so no int overflows on the way).
  static constexpr int ClampedSum(long long a, long long b) {
    const long long sum = a + b;
    return sum < 0 ? 0 : sum > kMaxCount ? kMaxCount : static_cast<int>(sum);
  }

  ItemSlot(const ItemBase* item_, int quantity_) : item(item_), quantity(quantity_) {}
  ItemSlot(const ItemBase* item_, int quantity_, int invSlotID_, int hotbarSlotID_, int quality_)
      : item(item_),
        quantity(quantity_),
        invSlotID(invSlotID_),
        hotbarSlotID(hotbarSlotID_),
        quality(quality_) {}

  const ItemBase* Item() const { return item; }
  int Count() const { return quantity; }

  const ItemBase* item = nullptr;
  int quantity = 0;
  int invSlotID = 0;      // grid position 0..29, -1 when none was free
  int hotbarSlotID = -1;  // hot-bar place, -1 = none
  int quality = 1;
};

}  // namespace game
