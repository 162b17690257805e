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
