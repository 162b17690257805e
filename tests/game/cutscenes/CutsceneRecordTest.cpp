/*
 * Checks the text that records which cutscenes are finished, and that cutscene kinds and their
 * names convert both ways. Scenes are built from pairs of map and finished flag, written to a
 * record and read back into scenes with the same maps. In the record commas part the scenes of a
 * map and exclamation marks part the maps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cutscenes/Cutscene.h"

namespace {

std::vector<game::Cutscene> Scenes(std::vector<std::pair<int, bool>> mapAndFinished) {
  std::vector<game::Cutscene> out;
  for (auto [map, finished] : mapAndFinished) {
    game::Cutscene c;
    c.map = map;
    c.isFinished = finished;
    out.push_back(c);
  }
  return out;
}

std::vector<bool> Finished(const std::vector<game::Cutscene>& scenes) {
  std::vector<bool> out;
  for (const game::Cutscene& c : scenes) out.push_back(c.isFinished);
  return out;
}

struct RecordCase {
  const char* name;
  std::vector<std::pair<int, bool>> scenes;
  // A map without scenes still gets its group, empty: with 3 maps and scenes only on the first,
  // the record is "1,0!!".
  int maps;
  const char* record;
};

// One field for every cutscene of a map, a group per map: the record reads back as written.
TEST(CutsceneRecord, WritesAGroupPerMapAndReadsItBack) {
  const RecordCase cases[] = {
      {"two on the first, none on the second, one on the third",
       {{0, true}, {0, false}, {2, false}},
       3,
       "1,0!!0"},
      {"the last map has none", {{0, true}, {0, false}}, 3, "1,0!!"},
      {"no maps", {}, 0, ""},
      {"every map finished", {{0, true}, {1, true}}, 2, "1!1"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<game::Cutscene> scenes = Scenes(c.scenes);
    EXPECT_EQ(game::CutsceneRecord::Write(scenes, c.maps), c.record);
    std::vector<game::Cutscene> read = Scenes(c.scenes);
    // Flips each flag first, so a Read that did nothing would fail the comparison.
    for (game::Cutscene& s : read) s.isFinished = !s.isFinished;
    game::CutsceneRecord::Read(read, c.maps, c.record);
    EXPECT_EQ(Finished(read), Finished(scenes));
  }
}

TEST(CutsceneRecord, AnEmptyRecordChangesNothingAndExtraFieldsAreIgnored) {
  std::vector<game::Cutscene> scenes = Scenes({{0, true}, {1, false}});
  game::CutsceneRecord::Read(scenes, 2, "");
  EXPECT_EQ(Finished(scenes), (std::vector<bool>{true, false}));
  // Each map has one scene here, so map 0 takes the 0 and map 1 the first 1 of its group; the
  // surplus fields and the third group are dropped.
  game::CutsceneRecord::Read(scenes, 2, "0,1,1!1,1!1");
  EXPECT_EQ(Finished(scenes), (std::vector<bool>{false, true}));
}

TEST(CutsceneKinds, EveryKindHasItsName) {
  // Counts up to CSHelper, so a kind placed after it in the enum would go untested.
  for (int k = 0; k <= static_cast<int>(game::CutsceneKind::CSHelper); ++k) {
    const auto kind = static_cast<game::CutsceneKind>(k);
    game::CutsceneKind back{};
    ASSERT_TRUE(game::CutsceneKindFromName(game::CutsceneKindName(kind), back));
    EXPECT_EQ(back, kind);
  }
  game::CutsceneKind none{};
  EXPECT_FALSE(game::CutsceneKindFromName("CS_Dance", none));
}

}  // namespace
