/*
 * Turns inventory slots into a text record and back. Read and Count share one entry parser, so
 * they agree on which entries are valid. A bad entry is dropped alone, with its reason logged by
 * Read if a log is given.
 */
#include "game/items/SlotRecord.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"

namespace game {

namespace {

constexpr size_t kFields = 5;

void AppendInt(std::string& out, int value) {
  // Enough for the longest 32-bit int, 11 characters with its sign; to_chars adds no terminator,
  // so the end comes from res.ptr.
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

// The entry's slot, or none with the reason for skipping it.
std::optional<ItemSlot> ReadEntry(std::string_view entry, const ItemDatabase& db,
                                  std::string& why) {
  const std::vector<std::string_view> f = engine::SplitView(entry, ',');
  // Extra fields are accepted and ignored.
  if (f.size() < kFields) {
    why = "has " + std::to_string(f.size()) + " of its 5 fields";
    return std::nullopt;
  }
  int n[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!engine::TryParseInt(f[i + 1], n[i])) {
      // Counts from one with the code as field 1, so a bad quantity (i = 0) is reported as field
      // 2.
      why = "field " + std::to_string(i + 2) + " is not a number";
      return std::nullopt;
    }
  }
  const ItemBase* item = db.GetItemType(f[0]);
  if (!item) {
    why = "names no item";
    return std::nullopt;
  }
  if (n[0] <= 0) {
    why = "holds no items";
    return std::nullopt;
  }
  // More than a slot holds is kept as the most it holds.
  return ItemSlot(item, ItemSlot::ClampedSum(0, n[0]), n[1], n[2], n[3]);
}

}  // namespace

void SlotRecord::Write(const std::vector<std::unique_ptr<ItemSlot>>& slots, bool skipTools,
                       std::string& out, engine::Log* log) {
  out.clear();
  bool first = true;
  for (const auto& s : slots) {
    const ItemBase& item = *s->item;
    if (skipTools && item.IsTool()) continue;
    // Only logged: the entry is still written with the code it has.
    if (item.itemCode.size() <= 1 && log) log->Info(item.itemName + " not in DB");
    // The separator depends on what was written, not on the index, so a skipped tool leaves no
    // stray "!".
    if (!first) out += '!';
    first = false;
    out += item.itemCode;
    for (int v : {s->quantity, s->invSlotID, s->hotbarSlotID, s->quality}) {
      out += ',';
      AppendInt(out, v);
    }
  }
}

std::string SlotRecord::Write(const std::vector<std::unique_ptr<ItemSlot>>& slots, bool skipTools,
                              engine::Log* log) {
  std::string out;
  Write(slots, skipTools, out, log);
  return out;
}

std::vector<ItemSlot> SlotRecord::Read(std::string_view text, const ItemDatabase& db,
                                       engine::Log* log) {
  std::vector<ItemSlot> out;
  // Returns before the split, so an empty record gives no slots and no warning.
  if (text.empty()) return out;
  for (std::string_view entry : engine::SplitView(text, '!')) {
    std::string why;
    if (auto slot = ReadEntry(entry, db, why)) {
      out.push_back(*slot);
    } else if (log) {
      log->Warning("slot record entry \"" + std::string(entry) + "\" skipped: it " + why);
    }
  }
  return out;
}

int SlotRecord::Count(std::string_view text, const ItemDatabase& db) {
  if (text.empty()) return 0;
  int n = 0;
  // Filled by the parser but not reported here.
  std::string why;
  for (std::string_view entry : engine::SplitView(text, '!')) {
    if (ReadEntry(entry, db, why)) ++n;
  }
  return n;
}

}  // namespace game
