/*
 * Turns the townspeople's state into one text and back, matching records by position alone: parent
 * index, then child index. Reading collects the parsed records in a list first and hands them to
 * the holder only once the text has proved readable.
 */
#include "game/core/NpcRecord.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace game {

std::string NpcRecord::Write(const NpcRecordHolder& holder) {
  std::string out;
  for (int p = 0; p < holder.ParentCount(); ++p) {
    // Separators go before every item but the first, so a parent without children still leaves an
    // empty group and later groups keep their index.
    if (p > 0) out += '#';
    for (int c = 0; c < holder.ChildCount(p); ++c) {
      if (c > 0) out += '!';
      const NpcSaveData d = holder.Get(p, c);
      out += engine::FormatInt(d.friendship);
      out += d.used ? ",1" : ",0";
    }
  }
  return out;
}

bool NpcRecord::ParseOne(std::string_view record, NpcSaveData& out, bool& present) {
  present = !record.empty();
  if (!present) return true;
  const std::vector<std::string_view> parts = engine::SplitView(record, ',');
  if (parts.size() != 2 || !engine::TryParseInt(parts[0], out.friendship)) return false;
  // Any flag text but "0" counts as used: "5,1" and "5,x" both give true.
  out.used = parts[1] != "0";
  return true;
}

namespace {

struct Pending {
  int parent;
  int child;
  NpcSaveData data;
};

}  // namespace

bool NpcRecord::Read(std::string_view data, NpcRecordHolder& holder, engine::Log& log) {
  if (data.empty()) return true;
  const std::vector<std::string_view> groups = engine::SplitView(data, '#');
  std::vector<Pending> found;
  // Stored groups past the last parent, like records past the last child, are ignored and not
  // checked.
  for (int p = 0; p < holder.ParentCount() && p < static_cast<int>(groups.size()); ++p) {
    const std::vector<std::string_view> records = engine::SplitView(groups[p], '!');
    for (int c = 0; c < holder.ChildCount(p); ++c) {
      if (c >= static_cast<int>(records.size())) {
        log.Info("Added npcs");
        break;
      }
      Pending one{p, c, {}};
      bool present = false;
      if (!ParseOne(records[c], one.data, present)) {
        log.Error("NPCData: record " + std::to_string(c) + " of group " + std::to_string(p) +
                  " is not \"friendship,flag\"");
        return false;
      }
      if (present) found.push_back(one);
    }
  }
  for (const Pending& one : found) holder.Set(one.parent, one.child, one.data);
  return true;
}

}  // namespace game
