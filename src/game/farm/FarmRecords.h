#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One plot of the "Crops" record: plantID!watered!stage!x!y (cells by floor).
struct CropEntry {
  int plantID = -1;  // -1: an empty plot
  bool watered = false;
  int stage = 0;
  int x = 0;
  int y = 0;
  bool operator==(const CropEntry&) const = default;
};

// One object of the "Breakables" record: B,id,x,y (a breakable) or F,id,x,y (forage).
struct BreakableEntry {
  char kind = 'B';
  int id = 0;
  int x = 0;
  int y = 0;
  bool operator==(const BreakableEntry&) const = default;
};

// One placed piece of the "Buildables" record: code,uniqueInt,x,y.
struct BuildableEntry {
  std::string code;
  int uniqueInt = 0;
  int x = 0;
  int y = 0;
  bool operator==(const BuildableEntry&) const = default;
};

// The farm's three records. A reader skips an entry it cannot read and says why through
// `skipped` (the entry's text and the reason), so one bad entry never stops the rest.
class FarmRecords {
 public:
  using Skipped = std::function<void(std::string_view entry, std::string_view why)>;

  static std::string WriteCrops(const std::vector<CropEntry>& crops);
  static std::vector<CropEntry> ReadCrops(std::string_view record, const Skipped& skipped);
  static std::string WriteBreakables(const std::vector<BreakableEntry>& objects);
  static std::vector<BreakableEntry> ReadBreakables(std::string_view record,
                                                    const Skipped& skipped);
  static std::string WriteBuildables(const std::vector<BuildableEntry>& pieces);
  static std::vector<BuildableEntry> ReadBuildables(std::string_view record,
                                                    const Skipped& skipped);
};

}  // namespace game
