#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The "Loadables" record: one entry per map in map-holder order, joined by "!"; an entry
// lists its loadables' "1"/"0" (an empty field for a child that is not a loadable) joined
// by ","; a map without a loadable parent gives an empty entry, and when that map is the
// last one its entry is written as "!".
class LoadablesRecord {
 public:
  // Per child: the saved flag, or none for a child that is no loadable.
  using Entry = std::vector<std::optional<bool>>;
  // Per map: none when it has no loadable parent.
  using Maps = std::vector<std::optional<Entry>>;

  static std::string Write(const Maps& maps);
  // Part i for map i (parts beyond mapCount dropped); a map without a part is none.
  static std::vector<std::optional<std::string>> Parts(std::string_view text, size_t mapCount);
  // Child j of a part is used when the part's field j parses as 1.
  static std::vector<bool> UsedFlags(std::string_view part, size_t childCount);
};

}  // namespace game
