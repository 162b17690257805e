/*
 * Tests UnfinishedParts on small maps written as Tiled JSON in memory. Each Fault changes one
 * thing in a complete Draft, BuildDraft turns the draft into text, and the loader parses that text
 * with the tile set of the game's content. As the untouched draft is finished, a reported line
 * must come from the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFinish.h"
#include "engine/tiles/Tile.h"
#include "engine/tiles/TiledMapLoader.h"

namespace {

const std::string kDraftMaps = std::string(ZEPH_CONTENT_DIR) + "/maps";

// A 3 x 3 map over the game's tile set: full ground, a tree trunk in the bottom middle with
// its crown over the two rows above, and one object.
struct Draft {
  // Cells run row by row from the top left, while the checks count y upwards: index 0 is cell (0,
  // 2) and index 7 is cell (1, 0).
  std::vector<std::string> ground = std::vector<std::string>(9, "grass_summer");
  std::vector<std::string> above{"tree_top_tl",
                                 "tree_top_t",
                                 "tree_top_tr",
                                 "tree_top_bl",
                                 "tree_top_b",
                                 "tree_top_br",
                                 "",
                                 "",
                                 ""};
  std::vector<std::string> walls{"", "", "", "", "", "", "", "tree_trunk", ""};
  std::string objectType = "ShippingChest";
};

// Finds a sprite's gid by searching a real map, loaded once and kept for later calls. The draft
// places the tile set at firstgid 1, so the gids fit only while map5.tmj numbers that set from 1
// too.
uint32_t DraftGid(const std::string& sprite) {
  if (sprite.empty()) return 0;
  static const engine::TiledMap tiles = engine::TiledMapLoader::Load(kDraftMaps + "/map5.tmj");
  for (uint32_t gid = 1; gid < 2000; ++gid) {
    if (tiles.TileForGid(gid)->sprite == sprite) return gid;
  }
  // The failure is recorded but does not stop the test; the cell is then left empty.
  ADD_FAILURE() << "no tile " << sprite;
  return 0;
}

std::string DraftLayer(int id, const char* name, const std::vector<std::string>& cells) {
  std::string data;
  for (const std::string& c : cells)
    data += (data.empty() ? "" : ",") + std::to_string(DraftGid(c));
  return R"({"type":"tilelayer","id":)" + std::to_string(id) + R"(,"name":")" + name +
         R"(","width":3,"height":3,"x":0,"y":0,"data":[)" + data + "]}";
}

engine::TiledMap BuildDraft(const Draft& d) {
  std::string objects;
  // An empty type leaves the object list empty, which gives a map with no object at all.
  if (!d.objectType.empty())
    objects = R"({"id":1,"name":"Thing","type":")" + d.objectType +
              R"(","x":16,"y":16,"width":16,"height":16})";
  const std::string text =
      R"({"type":"map","width":3,"height":3,"tilewidth":16,"tileheight":16,"infinite":false,
      "tilesets":[{"firstgid":1,"source":"../art/tiles.tsj"}],"layers":[)" +
      DraftLayer(1, "ground", d.ground) + "," + DraftLayer(2, "walls", d.walls) + "," +
      DraftLayer(3, "above", d.above) +
      R"(,{"type":"objectgroup","id":4,"name":"things","objects":[)" + objects + "]}]}";
  return engine::TiledMapLoader::Parse(text, "draft.tmj", kDraftMaps);
}

struct Fault {
  const char* name;
  void (*spoil)(Draft&);
  bool encounterZone;
  std::string named;  // what the one line must name; empty: the map is finished
};

class MapFinish : public testing::TestWithParam<Fault> {};

TEST_P(MapFinish, NamesWhatIsMissing) {
  Draft d;
  GetParam().spoil(d);
  const std::vector<std::string> parts =
      contenttest::UnfinishedParts(BuildDraft(d), GetParam().encounterZone);
  if (GetParam().named.empty()) {
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(parts.empty()) << parts.front();
    return;
  }
  // Exactly one line also shows that the change set off no other check, and the assert guards the
  // parts[0] reads below.
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NE(parts[0].find("draft.tmj"), std::string::npos) << parts[0];
  EXPECT_NE(parts[0].find(GetParam().named), std::string::npos) << parts[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapFinish,
    testing::Values(
        Fault{"finished", [](Draft&) {}, false, ""},
        Fault{"empty_ground_cell", [](Draft& d) { d.ground[0] = ""; }, false, "ground cell (0, 2)"},
        Fault{"tree_without_its_crown_top", [](Draft& d) { d.above[1] = ""; }, false,
              "tree_top_t at (1, 2)"},
        Fault{"nothing_to_do", [](Draft& d) { d.objectType = "MapSign"; }, false, "nothing to do"},
        Fault{"an_encounter_zone_is_something_to_do", [](Draft& d) { d.objectType.clear(); }, true,
              ""}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
