/*
 * Checks the encounter tables against the maps they belong to. The suite setup turns each map
 * listed in world.json into sets of grass and water cells and loads the encounter entries once;
 * the tests then share both lists and only read them. An entry's map number is an index into the
 * world's list, so the order of world.json matters. Patches and waters are rectangles in world
 * cells with both corners included, compared with the sets cell by cell.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/DataNode.h"
#include "game/battle/EncounterLoader.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

const std::string kEncounterContent = ZEPH_CONTENT_DIR;

using Cell = std::pair<int, int>;

// One map of the world as the encounter table sees it: safe or not, and its long-grass cells
// in world coordinates (Tiled rows run down, world y runs up).
struct WorldMap {
  bool safe = false;
  std::set<Cell> grass;
  std::set<Cell> water;
};

// Reads flags and whole numbers alike: a JSON true becomes 1, a number is kept as it is. When the
// property is missing, out is left untouched, so the caller's starting value is the default.
bool BoolProperty(const engine::DataNode& map, const char* name, int& out) {
  const engine::DataNode props = map["properties"];
  for (size_t i = 0; i < props.Size(); ++i)
    if (props[i]["name"].AsString() == name) {
      out = props[i]["value"].IsBool() ? props[i]["value"].AsBool() : props[i]["value"].AsInt();
      return true;
    }
  return false;
}

WorldMap LoadMap(const std::string& file) {
  const engine::DataNode map = engine::DataNode::LoadFile(kEncounterContent + "/maps/" + file);
  WorldMap out;
  int safe = 0, ox = 0, oy = 0;
  BoolProperty(map, "isSafeMap", safe);
  BoolProperty(map, "offsetX", ox);
  BoolProperty(map, "offsetY", oy);
  out.safe = safe != 0;
  const int w = map["width"].AsInt(), h = map["height"].AsInt();
  const engine::DataNode layers = map["layers"];
  for (size_t l = 0; l < layers.Size(); ++l) {
    const std::string name = layers[l]["name"].AsString();
    if (name != "grass" && name != "water") continue;
    // Layers of the same name add to one set, so a map may split its grass over several.
    std::set<Cell>& cells = name == "grass" ? out.grass : out.water;
    const engine::DataNode data = layers[l]["data"];
    for (size_t k = 0; k < data.Size(); ++k)
      if (data[k].AsInt() != 0) {
        // Data runs row by row from the top left, and the row is flipped for the world. With w =
        // 4, h = 4 and offset (10, 20), k = 6 is column 2, row 1, which lands on (12, 20 + 4 - 1 -
        // 1) = (12, 22).
        const int col = static_cast<int>(k) % w, row = static_cast<int>(k) / w;
        cells.insert({ox + col, oy + h - 1 - row});
      }
  }
  return out;
}

class EncounterContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const engine::DataNode world =
        engine::DataNode::LoadFile(kEncounterContent + "/maps/world.json");
    for (size_t m = 0; m < world["maps"].Size(); ++m)
      maps_.push_back(LoadMap(world["maps"][m]["file"].AsString()));
    // Static, so the species outlive this function and are still there while the tests use the
    // encounters.
    static const game::ZephletDatabase db = game::ZephletDatabase::Load(kEncounterContent);
    // Species, level ranges, weights and keys are the loader's checks: it throws on any.
    encounters_ = game::EncounterLoader::Load(kEncounterContent + "/data/encounters.json", db);
  }
  static inline std::vector<WorldMap> maps_;
  static inline std::vector<game::MapEncounters> encounters_;
};

TEST_F(EncounterContent, EveryEntryNamesAMapOfTheWorldOnce) {
  std::set<int> seen;
  for (const auto& e : encounters_) {
    EXPECT_GE(e.map, 0);
    EXPECT_LT(e.map, static_cast<int>(maps_.size())) << "map " << e.map;
    EXPECT_TRUE(seen.insert(e.map).second) << "map " << e.map << " is listed twice";
  }
}

TEST_F(EncounterContent, SafeMapsHaveNoEncountersAndOutdoorMapsHaveNightRows) {
  for (const auto& e : encounters_) {
    // A bad map number is reported by the test above; here it is skipped so that it cannot index
    // past the list.
    if (e.map < 0 || e.map >= static_cast<int>(maps_.size())) continue;
    const WorldMap& m = maps_[static_cast<size_t>(e.map)];
    if (m.safe) {
      EXPECT_TRUE(e.wildNightMons.empty()) << "safe map " << e.map << " has night rows";
      EXPECT_TRUE(e.grass.empty()) << "safe map " << e.map << " has grass patches";
    } else {
      // Applies only to maps that have an entry: an outdoor map with no entry is not noticed by
      // this test.
      EXPECT_FALSE(e.wildNightMons.empty()) << "map " << e.map << " has no night rows";
    }
  }
}

// Every patch lies on long grass, and every long-grass tile is in a patch with a table.
TEST_F(EncounterContent, PatchesCoverExactlyTheLongGrassTiles) {
  // One set per map, filled by all entries of that map, so that several patches can cover its
  // grass together.
  std::vector<std::set<Cell>> covered(maps_.size());
  for (const auto& e : encounters_) {
    if (e.map < 0 || e.map >= static_cast<int>(maps_.size())) continue;
    const WorldMap& m = maps_[static_cast<size_t>(e.map)];
    for (const auto& p : e.grass)
      for (int x = p.x0; x <= p.x1; ++x)
        for (int y = p.y0; y <= p.y1; ++y) {
          // Checks the first direction, from patch to grass. A patch with x0 = 2, x1 = 4 and y0 =
          // y1 = 1 visits three cells. A wrong cell still goes into covered, which does no harm,
          // as the loop below asks only about real grass.
          EXPECT_TRUE(m.grass.count({x, y})) << "patch " << p.name << " of map " << e.map << " at "
                                             << x << "," << y << " is not long grass";
          covered[static_cast<size_t>(e.map)].insert({x, y});
        }
  }
  // The other direction, from grass to patch. It walks all maps, so grass on a map without any
  // entry fails too.
  for (size_t i = 0; i < maps_.size(); ++i)
    for (const Cell& c : maps_[i].grass)
      EXPECT_TRUE(covered[i].count(c))
          << "long grass of map " << i << " at " << c.first << "," << c.second << " has no table";
}

// A water's area lies on water tiles only: its trigger over the shore would block the path.
TEST_F(EncounterContent, WatersLieOnWaterTiles) {
  int waters = 0;
  for (const auto& e : encounters_) {
    if (e.map < 0 || e.map >= static_cast<int>(maps_.size())) continue;
    const WorldMap& m = maps_[static_cast<size_t>(e.map)];
    for (const auto& w : e.water) {
      ++waters;
      for (int x = w.x0; x <= w.x1; ++x)
        for (int y = w.y0; y <= w.y1; ++y)
          EXPECT_TRUE(m.water.count({x, y}))
              << "water " << w.name << " of map " << e.map << " at " << x << "," << y;
    }
  }
  // Without a single water the loops above would pass without having checked anything.
  EXPECT_GT(waters, 0) << "the world has waters with tables";
}

}  // namespace
