#include <cstdlib>

#include "FuzzEntries.h"
#include "entries/FuzzContent.h"
#include "game/items/ChestsRecord.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSlot.h"

namespace fuzz {

namespace {

const game::ItemDatabase& ShippedItems() {
  static const game::ItemDatabase* db = [] {
    static game::ItemDatabase items;
    items.Load(std::string(ZEPH_CONTENT_DIR) + "/data/items.json",
               ShippedContent::Get().db.Moves());
    return &items;
  }();
  return *db;
}

// A count outside 1..kMaxCount is an impossible value: a fault, whatever the record held.
void ExpectPossible(const game::Inventory& inv) {
  for (const auto& slot : inv.slots())
    if (slot->quantity < 1 || slot->quantity > game::ItemSlot::kMaxCount) std::abort();
}

void ReadSlots(std::string_view text) {
  game::Inventory inv;
  inv.isPlayerInv = true;
  inv.SetSlotData(text, ShippedItems(), &QuietLog());
  ExpectPossible(inv);
  // What was read writes again and reads back the same (the save after a load).
  const std::string written = inv.GetSlotData(false);
  game::Inventory again;
  again.SetSlotData(written, ShippedItems(), &QuietLog());
  if (again.GetSlotData(false) != written) std::abort();
}

}  // namespace

// The bag's and the chests' records: never a throw, never a count a slot cannot hold.
void Slots(const uint8_t* data, size_t size) {
  const std::string_view text = Text(data, size);
  ReadSlots(text);
  const std::vector<game::ChestsRecord::Entry> chests = game::ChestsRecord::Read(text, &QuietLog());
  for (const auto& chest : chests) ReadSlots(chest.slots);
  (void)game::ChestsRecord::Write(chests);
}

}  // namespace fuzz
