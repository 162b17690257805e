#include "app/RunnerFixture.h"

namespace {

engine::DataNode PersonNamed(const engine::DataNode& dump, const std::string& name) {
  const engine::DataNode npcs = dump["npcs"];
  for (size_t i = 0; i < npcs.Size(); ++i)
    if (npcs[i]["name"].AsString() == name) return npcs[i];
  ADD_FAILURE() << name << " is not in the dump";
  return npcs;
}

int SeedsInBag(const engine::DataNode& dump, const std::string& code) {
  const engine::DataNode bag = dump["bag"];
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["code"].AsString() == code) return bag[i]["qty"].AsInt();
  return 0;
}

}  // namespace

// At 7:55 the storekeeper is at home; the 8:00 tick walks him to the shop's counter spot.
TEST_F(Runner, TheStorekeeperWalksToTheCounterAtEight) {
  auto r = Exec("--headless --map 2 --time 7:55 --frames 900 --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const engine::DataNode keeper = PersonNamed(Dump("out.json"), "Maro Quill");
  EXPECT_EQ(keeper["schedule"].AsString(), "Work");
  EXPECT_EQ(keeper["x"].AsFloat(), 140.5f);
  EXPECT_EQ(keeper["y"].AsFloat(), 19.5f);
  EXPECT_EQ(keeper["state"].AsString(), "Idle");
}

// A game saved at 14:00 continues with everyone where the schedule in force leaves them, on
// every map, not where the maps first put them.
TEST_F(Runner, AContinueAtTwoShowsEveryoneWhereTheirScheduleLeavesThem) {
  WriteFile("close.txt", "wait 5\nclose\n");
  auto r = Exec("--headless --map 2 --time 14:00 --store " + Path("s.db") + " --input " +
                Path("close.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  r = Exec("--headless --continue --frames 5 --store " + Path("s.db") + " --dump-state " +
           Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const engine::DataNode out = Dump("out.json");
  struct Spot {
    const char* name;
    const char* schedule;
    float x, y;
  };
  const Spot spots[] = {
      {"Maro Quill", "Work", 140.5f, 19.5f},    {"Old Fenwick", "Lessons", 132.5f, 16.5f},
      {"Pip Larkspur", "North", 135.5f, 27.5f}, {"Tobin Reed", "Lunch", 23.5f, 60.5f},
      {"Ilse Marrow", "Day", 226.5f, 4.5f},     {"Marisol Fenn", "Fishing", 93.5f, 46.5f},
  };
  for (const Spot& s : spots) {
    const engine::DataNode p = PersonNamed(out, s.name);
    EXPECT_EQ(p["schedule"].AsString(), s.schedule) << s.name;
    EXPECT_EQ(p["x"].AsFloat(), s.x) << s.name;
    EXPECT_EQ(p["y"].AsFloat(), s.y) << s.name;
  }
  EXPECT_EQ(out["log"].Size(), 0u);
}

// The neighbour's seeds come once: after a continue she only talks.
TEST_F(Runner, AGiverGivesOnceAlsoAcrossAContinue) {
  WriteFile("take.txt",
            "wait 30\ntap W\nwait 10\ntap Space\nwait 90\ntap Space\nwait 90\ntap Space\n"
            "wait 90\ntap Space\nwait 90\nclose\n");
  auto r = Exec("--headless --new-game --map 3 --pos 40.5,61.5 --time 10:00 --store " +
                Path("s.db") + " --input " + Path("take.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  WriteFile("again.txt", "wait 30\ntap W\nwait 10\ntap Space\nwait 20\ndump " + Path("pop.json") +
                             "\nwait 70\ndump " + Path("talk.json") + "\ntap Space\nwait 60\n");
  r = Exec("--headless --continue --store " + Path("s.db") + " --input " + Path("again.txt") +
           " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const engine::DataNode pop = Dump("pop.json")["emojis"];
  ASSERT_EQ(pop.Size(), 1u);
  EXPECT_EQ(pop[0]["type"].AsString(), "talk");
  EXPECT_EQ(pop[0]["x"].AsFloat(), 40.5f);
  const engine::DataNode talk = Dump("talk.json");
  EXPECT_EQ(talk["dialog"]["text"].AsString(), "Just looking at your fields. Coming along!");
  const engine::DataNode out = Dump("out.json");
  EXPECT_EQ(SeedsInBag(out, "s0"), 5);
  EXPECT_TRUE(PersonNamed(out, "Hattie Cobb")["used"].AsBool());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
}

namespace {

// Steps of one tile each, as the grid walk takes them.
std::string Steps(const char* key, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::string("hold ") + key + " 2\nwait 14\n";
  return s;
}

bool PartyHurt(const engine::DataNode& dump) {
  const engine::DataNode party = dump["party"];
  for (size_t i = 0; i < party.Size(); ++i)
    if (party[i]["hp"].AsInt() < party[i]["maxHp"].AsInt()) return true;
  return false;
}

}  // namespace

// A real battle in the forest's long grass hurts the party; after a continue the player walks
// to the warden on patrol, whose "Yes" heals everyone to full HP with the heal sound.
TEST_F(Runner, TheWardenHealsAPartyHurtInARealBattle) {
  WriteFile("fight.txt", GrassWalk(30) + "wait 2400\ndump " + Path("hurt.json") + "\nclose\n");
  auto r = Exec(
      "--headless --new-game --map 7 --pos 141.5,53.5 --time 10:00 --party Nibbun:14 "
      "--battle-agent first --seed 3 --store " +
      Path("s.db") + " --input " + Path("fight.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const engine::DataNode hurt = Dump("hurt.json");
  ASSERT_EQ(hurt["gameState"].AsString(), "FreeRoam");
  ASSERT_LT(hurt["player"]["stepsSinceBattle"].AsInt(), 5) << "no battle was fought";
  ASSERT_TRUE(PartyHurt(hurt));
  // Out of the grass by the path south of it, west along it, south to the warden's tile.
  const int x = static_cast<int>(hurt["player"]["x"].AsFloat());
  const int y = static_cast<int>(hurt["player"]["y"].AsFloat());
  ASSERT_GE(x, 133);
  ASSERT_GE(y, 51);
  const std::string walk = Steps("S", y - 51) + Steps("A", x - 133) + Steps("S", 3);
  WriteFile("heal.txt", "wait 30\n" + walk +
                            "tap S\nwait 10\ntap Space\nwait 90\ntap Space\nwait 90\n"
                            "tap S\nwait 10\ntap Space\nwait 400\ntap Space\nwait 90\n");
  r = Exec("--headless --continue --store " + Path("s.db") + " --input " + Path("heal.txt") +
           " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const engine::DataNode out = Dump("out.json");
  EXPECT_FALSE(PartyHurt(out));
  const engine::DataNode sounds = out["audio"]["recentSounds"];
  bool healed = false;
  for (size_t i = 0; i < sounds.Size(); ++i) healed = healed || sounds[i].AsString() == "heal";
  EXPECT_TRUE(healed);
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(out["log"].Size(), 0u);
}
