#pragma once

#include <string>
#include <vector>

#include "game/battle/EncounterTable.h"

namespace game {

class ZephletDatabase;

// One long-grass patch: the cells it covers (inclusive, world cells) and its table.
struct GrassPatch {
  std::string name;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  EncounterTable wildMons;
};

// One body of water: its cells, fishing spot and table (which may be empty: no battles).
struct WaterArea {
  std::string name;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int fishAreaType = 0;  // Pond 0, River 1, Ocean 2
  bool canFishHere = true;
  bool canSwimHere = true;
  EncounterTable wildWaterMons;
};

struct MapEncounters {
  int map = 0;
  std::vector<MonEncounterRate> wildNightMons;
  std::vector<GrassPatch> grass;
  std::vector<WaterArea> water;
};

// content/data/encounters.json: per map its night rows, long-grass patches and waters.
// Strict: an unknown key, an unknown species, a level range with its ends reversed, an
// unknown fish area type or a table whose weights do not add up to 100 is a content error
// naming the file, the entry and the key.
class EncounterLoader {
 public:
  static std::vector<MapEncounters> Load(const std::string& file, const ZephletDatabase& db);
};

}  // namespace game
