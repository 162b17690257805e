/*
 * Converts chests to and from one text line. Write and Read must agree on the separators, and the
 * slot text passes through uninterpreted.
 */
#include "game/items/ChestsRecord.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace game {

std::string ChestsRecord::Write(const std::vector<Entry>& chests) {
  std::string out;
  for (size_t i = 0; i < chests.size(); ++i) {
    const Entry& c = chests[i];
    if (i > 0) out += '#';
    out += std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.color) + "*";
    // A chest at 3,-2 with color 1 and slot text S becomes "3,-2,1*S". Slot text must not contain
    // "#", which would split the entry on reading.
    out += c.slots;
  }
  return out;
}

std::vector<ChestsRecord::Entry> ChestsRecord::Read(std::string_view text, engine::Log* log) {
  std::vector<Entry> out;
  if (text.empty()) return out;
  for (std::string_view entry : engine::SplitView(text, '#')) {
    const size_t star = entry.find('*');
    Entry c;
    bool ok = star != std::string_view::npos;
    if (ok) {
      const auto pos = engine::SplitView(entry.substr(0, star), ',');
      ok = pos.size() >= 3 && engine::TryParseInt(pos[0], c.x) &&
           engine::TryParseInt(pos[1], c.y) && engine::TryParseInt(pos[2], c.color);
    }
    if (!ok) {
      if (log) log->Warning("chests record entry \"" + std::string(entry) + "\" skipped");
      continue;
    }
    // Only the first star separates, so later ones stay in the slot text; nothing after it gives
    // an empty record.
    c.slots = std::string(entry.substr(star + 1));
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace game
