/*
 * Turns the used flags of the maps' objects into one string and back: Parts cuts the text per map,
 * then UsedFlags reads one part per child.
 */
#include "game/world/LoadablesRecord.h"

#include "engine/core/NumberText.h"
#include "game/core/RecordParsing.h"

namespace game {

std::string LoadablesRecord::Write(const Maps& maps) {
  std::string out;
  for (size_t i = 0; i < maps.size(); ++i) {
    const bool last = i + 1 == maps.size();
    if (!maps[i]) {
      // A map with one used object followed by a last map without a parent gives "1!!".
      out += "!";  // also the last map's empty entry
      continue;
    }
    const Entry& entry = *maps[i];
    for (size_t j = 0; j < entry.size(); ++j) {
      if (j > 0) out += ",";
      // The field stays empty but keeps its comma, so later children keep their index.
      if (entry[j]) out += *entry[j] ? "1" : "0";
    }
    if (!last) out += "!";
  }
  return out;
}

std::vector<std::optional<std::string>> LoadablesRecord::Parts(std::string_view text,
                                                               size_t mapCount) {
  std::vector<std::optional<std::string>> out(mapCount);
  if (text.empty()) return out;
  const std::vector<std::string> parts = engine::Split(text, '!');
  for (size_t i = 0; i < parts.size() && i < mapCount; ++i) out[i] = parts[i];
  return out;
}

std::vector<bool> LoadablesRecord::UsedFlags(std::string_view part, size_t childCount) {
  const std::vector<int> values = Helpers::TryParseSplit(part);
  std::vector<bool> used(childCount, false);
  // Children beyond the saved fields stay unused.
  for (size_t j = 0; j < childCount && j < values.size(); ++j) used[j] = values[j] == 1;
  return used;
}

}  // namespace game
