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

}  // namespace
