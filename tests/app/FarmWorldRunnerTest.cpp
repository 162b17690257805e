#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "RunnerFixture.h"

namespace {

struct SkyCase {
  const char* time;
  int frames;
  const char* sky;
};

// The backdrop follows the time of day, also across 22:00, where the clock has no event.
TEST_F(Runner, TheFarmSkyFollowsTheTimeOfDay) {
  const SkyCase cases[] = {
      {"12:00", 5, "sky_day"},   {"06:00", 5, "sky_dusk"},     {"21:00", 5, "sky_dusk"},
      {"23:00", 5, "sky_night"}, {"21:55", 1500, "sky_night"},
  };
  for (const SkyCase& c : cases) {
    auto r = Exec(std::string("--headless --new-game --map 3 --time ") + c.time + " --frames " +
                  std::to_string(c.frames) + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Dump("d.json")["farm"]["sky"].AsString(), c.sky) << c.time;
  }
}

// The shipped content with the mushroom's battle made certain (hard links but for farm.json).
class ForageBattleRunner : public Runner {
 protected:
  std::string CertainBattleContent() const {
    const fs::path to = dir_ / "content";
    fs::copy(ZEPH_CONTENT_DIR, to,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const fs::path file = to / "data" / "farm.json";
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string from = "\"oneIn\": 100";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, from.size(), "\"oneIn\": 1");
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
    return to.string();
  }
};

// Picking the north fields' mushroom: a wild battle with the template's species, in its level
// range, and the mushroom is in the bag all the same.
TEST_F(ForageBattleRunner, APickedMushroomSometimesStartsAWildBattle) {
  WriteFile("s.txt", "wait 30\ntap Space\nwait 400\n");
  auto r = Exec("--headless --new-game --content " + CertainBattleContent() +
                " --party Tindle:5 --map 4 --pos 55.5,139.5 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(d["gameState"].AsString(), "Battle");
  EXPECT_EQ(d["battle"]["enemy"]["species"].AsString(), "Snipsprig");
  EXPECT_GE(d["battle"]["enemy"]["level"].AsInt(), 3);
  EXPECT_LE(d["battle"]["enemy"]["level"].AsInt(), 7);
  bool mushroom = false;
  for (size_t i = 0; i < d["bag"].Size(); ++i)
    mushroom = mushroom || d["bag"][i]["code"].AsString() == "f6";
  EXPECT_TRUE(mushroom);
}

// The forest's sapling: a party member that knows Cut clears it and the player walks on; one
// that does not leaves it standing.
TEST_F(Runner, AMonsterThatLearnsCutClearsTheSapling) {
  WriteFile("s.txt",
            "wait 30\ntap Space\nwait 60\ntap Space\nwait 60\ntap Space\nwait 60\ntap Space\n"
            "wait 60\ntap Space\nwait 60\nhold Down 20\nwait 30\n");
  for (const char* party : {"Snipsprig:5", "Tindle:5"}) {
    auto r = Exec(std::string("--headless --new-game --map 7 --pos 140.5,56.5 --party ") + party +
                  " --input " + Path("s.txt") + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const bool cut = Dump("d.json")["player"]["y"].AsFloat() < 55.f;
    EXPECT_EQ(cut, std::string(party) == "Snipsprig:5") << party;
  }
}

// The player stands on the farm facing down onto cell 30,44.
constexpr const char* kAboveCell3044 = "--headless --new-game --map 3 --pos 30.5,45.5 ";

// Script lines that dump the state every `every` frames, `count` times, into f0.json ...
std::string DumpEvery(const std::string& dir, int count, int every) {
  std::string s;
  for (int i = 0; i < count; ++i)
    s += "wait " + std::to_string(every) + "\ndump " + dir + "f" + std::to_string(i) + ".json\n";
  return s;
}

// Picks a tool by its key and swings it `hits` times at the cell below.
std::string SwingsAtCell3044(int key, int hits) {
  std::string s = "wait 30\ntap " + std::to_string(key) + "\nwait 3\n";
  for (int i = 1; i < hits; ++i) s += "tap Space\nwait 60\n";
  return s + "tap Space\n";
}

// The broken rock's stone hops out and comes to rest beside the rock's cell.
TEST_F(Runner, ADropHopsOutAndSettlesBesideWhatBroke) {
  WriteFile("s.txt", SwingsAtCell3044(2, 3) + DumpEvery(Path(""), 20, 4));
  auto r = Exec(std::string(kAboveCell3044) + "--breakables B,0,30,44 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  bool inTheAir = false;
  for (int i = 0; i < 20; ++i) {
    engine::DataNode drops = Dump("f" + std::to_string(i) + ".json")["drops"];
    for (size_t k = 0; k < drops.Size(); ++k)
      inTheAir = inTheAir || drops[k]["y"].AsFloat() > 44.6f;
  }
  EXPECT_TRUE(inTheAir);
  engine::DataNode drops = Dump("d.json")["drops"];
  ASSERT_GE(drops.Size(), 1u);
  for (size_t k = 0; k < drops.Size(); ++k) {
    EXPECT_FLOAT_EQ(drops[k]["y"].AsFloat(), 44.5f);
    EXPECT_NEAR(drops[k]["x"].AsFloat(), 30.5f, 0.3f);
  }
}

struct LeafCase {
  const char* name;
  const char* breakables;
  int key;
  int hits;
  int fewest;  // leaves falling at the most, at least
  int most;
  const char* record;  // what the records hold afterwards
};

// A hit on a crowned tree lets two or three leaves go, a felled crown many more, a bush's hits
// a few more than a tree's; a cleared bush leaves the record at once.
TEST_F(Runner, ShakenAndFelledCrownsAndBushesLetLeavesFall) {
  const LeafCase cases[] = {
      {"one hit on a tree", "B,2,30,44", 1, 1, 2, 3, "B,2,30,44"},
      {"a felled tree", "B,2,30,44", 1, 4, 17, 32, "B,3,30,44"},
      {"a cleared bush", "B,5,30,44", 1, 2, 5, 12, ""},
  };
  for (const LeafCase& c : cases) {
    WriteFile("s.txt", SwingsAtCell3044(c.key, c.hits) + DumpEvery(Path(""), 30, 4));
    auto r = Exec(std::string(kAboveCell3044) + "--breakables " + c.breakables + " --input " +
                  Path("s.txt") + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int most = 0;
    for (int i = 0; i < 30; ++i)
      most = std::max(most, Dump("f" + std::to_string(i) + ".json")["farm"]["leaves"].AsInt());
    EXPECT_GE(most, c.fewest) << c.name;
    EXPECT_LE(most, c.most) << c.name;
    EXPECT_EQ(Dump("d.json")["farm"]["records"]["Breakables"].AsString(), c.record) << c.name;
  }
}

// A gate in a fence that runs up and down: placed from the column's left, fences above and
// below it give the rule {Up, Down} (after the four of a fence running across); used, it opens
// and the player walks through it to the right.
TEST_F(Runner, AGateInAnUpAndDownFenceOpensAndLetsThePlayerAcross) {
  const std::string faceRightAndPlace = "wait 20\ntap Right\nwait 10\ntap Space\nwait 30\n";
  WriteFile("s.txt", "wait 30\ntap 7\nhold Left 12\nwait 20\nhold Down 12\n" + faceRightAndPlace +
                         "tap 8\nhold Up 12\n" + faceRightAndPlace +
                         "hold Down 12\nwait 10\nhold Down 12\n" + faceRightAndPlace +
                         "hold Up 12\n" + faceRightAndPlace + "hold Right 40\nwait 30\n");
  auto r = Exec(std::string(kAboveCell3044) + "--bag b1:1,b0:5 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  engine::DataNode pieces = d["farm"]["buildables"];
  ASSERT_EQ(pieces.Size(), 3u);
  EXPECT_EQ(pieces[0]["code"].AsString(), "b1");
  EXPECT_EQ(pieces[0]["rule"].AsInt(), 4);
  EXPECT_TRUE(pieces[0]["open"].AsBool());
  EXPECT_GT(d["player"]["x"].AsFloat(), 31.f);
}

struct DigCase {
  const char* pos;
  const char* crops;  // the record after digging and sowing the cell below
};

// The north fields have a field of their own: dug and sown there, the plot is in the farm's
// record; on their grass the shovel finds nothing to dig.
TEST_F(Runner, TheNorthFieldsHaveGroundToDig) {
  const DigCase cases[] = {{"30.5,103.5", "0!0!0!30!102"}, {"30.5,121.5", ""}};
  WriteFile("s.txt",
            "wait 30\ntap 5\nwait 3\ntap Space\nwait 90\ntap 7\nwait 3\ntap Space\nwait 90\n");
  for (const DigCase& c : cases) {
    auto r = Exec(std::string("--headless --new-game --map 4 --bag s0:2 --pos ") + c.pos +
                  " --input " + Path("s.txt") + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Dump("d.json")["farm"]["records"]["Crops"].AsString(), c.crops) << c.pos;
  }
}

struct PickCase {
  const char* name;
  const char* pos;  // facing down onto the forage
  const char* code;
  int qty;
};

int HeldOf(const engine::DataNode& d, const std::string& code) {
  int n = 0;
  for (size_t i = 0; i < d["bag"].Size(); ++i)
    if (d["bag"][i]["code"].AsString() == code) n += d["bag"][i]["qty"].AsInt();
  return n;
}

// The north fields' forage: a bush shakes, a fruit tree shakes its fruit down, a mushroom
// flies into the player's hands, and only then is the pick in the bag.
TEST_F(Runner, ForageMovesAsItIsPickedAndThenIsInTheBag) {
  const PickCase cases[] = {{"blueberry bush", "10.5,101.5", "l7", 2},
                            {"apple tree", "8.5,136.5", "f0", 2},
                            {"mushroom", "55.5,139.5", "f6", 1}};
  WriteFile("s.txt", "wait 30\ntap Space\nwait 8\ndump " + Path("mid.json") + "\nwait 150\n");
  for (const PickCase& c : cases) {
    auto r = Exec(std::string("--headless --new-game --map 4 --pos ") + c.pos + " --input " +
                  Path("s.txt") + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(HeldOf(Dump("mid.json"), c.code), 0) << c.name;
    EXPECT_EQ(HeldOf(Dump("d.json"), c.code), c.qty) << c.name;
  }
}

}  // namespace
