#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/ItemSlot.h"

namespace engine {
class Log;
}

namespace game {

class ItemDatabase;

// The slot record: one "code,quantity,position,hotbar,quality" entry per slot, joined by "!".
class SlotRecord {
 public:
  static void Write(const std::vector<std::unique_ptr<ItemSlot>>& slots, bool skipTools,
                    std::string& out, engine::Log* log);
  static std::string Write(const std::vector<std::unique_ptr<ItemSlot>>& slots, bool skipTools,
                           engine::Log* log = nullptr);
  // Entries with an unknown code, too few fields, a field that is not a number or a quantity
  // of 0 or less are skipped (each logged); the rest still load.
  static std::vector<ItemSlot> Read(std::string_view text, const ItemDatabase& db,
                                    engine::Log* log);
  // Entries of a record that would load.
  static int Count(std::string_view text, const ItemDatabase& db);
};

}  // namespace game
