#include <string>

#include "RunnerFixture.h"

namespace {

// The player stands on farm ground facing down; the cell below is dug, sown and watered.
constexpr const char* kOnTheFarm = "--headless --new-game --map 3 --pos 30.5,45.5 ";

// Hot-bar places of a new game: 1 axe, 2 hammer, 3 can, 4 scythe, 5 shovel, 6 rod; --bag
// puts the seeds on 7.
TEST_F(Runner, DigSowAndWaterByDigitKeysThenTheNightGrowsTheCrop) {
  WriteFile("s.txt",
            "wait 30\ntap 5\nwait 3\ntap Space\nwait 90\ntap 7\nwait 3\ntap Space\nwait 90\n"
            "tap 3\nwait 3\ntap Space\nwait 120\n");
  auto r = Exec(std::string(kOnTheFarm) + "--bag s0:2 --input " + Path("s.txt") + " --dump-state " +
                Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  engine::DataNode plot = d["farm"]["plots"][0];
  EXPECT_EQ(d["farm"]["plots"].Size(), 1u);
  EXPECT_EQ(plot["crop"].AsString(), "Turnip");
  EXPECT_EQ(plot["stage"].AsInt(), 0);
  EXPECT_TRUE(plot["watered"].AsBool());
  EXPECT_FLOAT_EQ(plot["y"].AsFloat(), 44.5f);
  // Digging and sowing are free; watering costs one.
  EXPECT_EQ(d["player"]["energy"].AsInt(), 99);
  EXPECT_EQ(d["farm"]["records"]["Crops"].AsString(), "0!1!0!30!44");

  // The same plot over midnight: a stage up, dry again.
  WriteFile("n.txt", "wait 1500\n");
  r = Exec(std::string(kOnTheFarm) + "--time 23:55 --crops 0!1!0!30!44 --input " + Path("n.txt") +
           " --dump-state " + Path("n.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  plot = Dump("n.json")["farm"]["plots"][0];
  EXPECT_EQ(plot["stage"].AsInt(), 1);
  EXPECT_FALSE(plot["watered"].AsBool());
}

TEST_F(Runner, ARipeCropIsHarvestedIntoTheBag) {
  WriteFile("s.txt", "wait 30\ntap Space\nwait 120\n");
  auto r = Exec(std::string(kOnTheFarm) + "--crops 0!0!3!30!44 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(d["farm"]["plots"][0]["crop"].AsString(), "");
  bool harvested = false;
  for (size_t i = 0; i < d["bag"].Size(); ++i)
    harvested =
        harvested || (d["bag"][i]["code"].AsString() == "l0" && d["bag"][i]["qty"].AsInt() == 1);
  EXPECT_TRUE(harvested);
}

// Three hammer hits break the rock; its stone lies until the player walks onto it. The
// boulder beside it needs a better hammer: the record keeps it.
TEST_F(Runner, ARockBreaksAndItsDropsAreCollectedByWalkingOverThem) {
  WriteFile("s.txt",
            "wait 30\ntap 2\nwait 3\ntap Space\nwait 60\ntap Space\nwait 60\ntap Space\nwait 60\n"
            "hold Down 20\nwait 30\n");
  auto r = Exec(std::string(kOnTheFarm) + "--breakables B,0,30,44!B,1,31,45 --input " +
                Path("s.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(d["farm"]["records"]["Breakables"].AsString(), "B,1,31,45");
  EXPECT_EQ(d["drops"].Size(), 0u);
  int stone = 0;
  for (size_t i = 0; i < d["bag"].Size(); ++i)
    if (d["bag"][i]["code"].AsString() == "a1") stone = d["bag"][i]["qty"].AsInt();
  EXPECT_GE(stone, 1);
  EXPECT_EQ(d["player"]["energy"].AsInt(), 97);  // a hit costs one
}

// Four axe hits fell the tree (template 2): it drops its wood and stands as its stump
// (template 3) with the stump's hit count, saved as the stump.
TEST_F(Runner, AFelledTreeDropsItsWoodAndLeavesItsStump) {
  WriteFile("s.txt",
            "wait 30\ntap 1\nwait 3\ntap Space\nwait 60\ntap Space\nwait 60\ntap Space\n"
            "wait 60\ntap Space\nwait 120\n");
  auto r = Exec(std::string(kOnTheFarm) + "--breakables B,2,30,44 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  ASSERT_EQ(d["farm"]["breakables"].Size(), 1u);
  EXPECT_EQ(d["farm"]["breakables"][0]["type"].AsString(), "Stump");
  EXPECT_EQ(d["farm"]["breakables"][0]["hitsLeft"].AsInt(), 3);
  EXPECT_EQ(d["farm"]["records"]["Breakables"].AsString(), "B,3,30,44");
  bool wood = false;
  for (size_t i = 0; i < d["drops"].Size(); ++i)
    wood = wood || d["drops"][i]["code"].AsString() == "a0";
  EXPECT_TRUE(wood);
  EXPECT_EQ(d["player"]["energy"].AsInt(), 96);
}

TEST_F(Runner, AWeakToolSwingsAndTiresButLeavesTheBoulder) {
  WriteFile("s.txt", "wait 30\ntap 2\nwait 3\ntap Space\nwait 90\n");
  auto r = Exec(std::string(kOnTheFarm) + "--breakables B,1,30,44 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(d["farm"]["breakables"][0]["hitsLeft"].AsInt(), 6);
  EXPECT_EQ(d["player"]["energy"].AsInt(), 99);
}

TEST_F(Runner, PauseThenContinueGivesTheSameFarm) {
  WriteFile("s.txt",
            "wait 30\ntap 5\nwait 3\ntap Space\nwait 90\ntap 7\nwait 3\ntap Space\nwait 90\n"
            "pause\nwait 5\n");
  auto r = Exec(std::string(kOnTheFarm) + "--bag s2:2 --store " + Path("save.db") + " --input " +
                Path("s.txt") + " --dump-state " + Path("a.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  r = Exec("--headless --continue --store " + Path("save.db") + " --dump-state " + Path("b.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode a = Dump("a.json")["farm"]["records"];
  engine::DataNode b = Dump("b.json")["farm"]["records"];
  EXPECT_EQ(a["Crops"].AsString(), "2!0!0!30!44");
  for (const char* key : {"Crops", "Breakables", "Buildables"})
    EXPECT_EQ(a[key].AsString(), b[key].AsString()) << key;
}

// From the start cell: a piece below, one to the right of it, two to the left of it, and
// back to the middle, facing down each time. Key 7 picks the first --bag item; `then` picks
// what the second and third pieces are (empty: the same).
std::string ThreeInARow(const std::string& then = "") {
  return "wait 30\ntap 7\nwait 3\ntap Space\nwait 30\n"
         "hold Right 12\nwait 20\ntap Down\nwait 10\n" +
         then +
         "tap Space\nwait 30\n"
         "hold Left 12\nwait 10\nhold Left 12\nwait 20\ntap Down\nwait 10\ntap Space\n"
         "wait 30\nhold Right 12\nwait 20\ntap Down\nwait 10\n";
}

std::string RuleAt(const engine::DataNode& pieces, float x) {
  for (size_t i = 0; i < pieces.Size(); ++i)
    if (pieces[i]["x"].AsFloat() == x)
      return pieces[i]["code"].AsString() + ":" + std::to_string(pieces[i]["rule"].AsInt());
  return "none";
}

// Fence rules are the sides' bits: 2 right, 8 left. Removing the middle one re-tiles both
// ends to the rule with no sides, and takes it out of the record at once.
TEST_F(Runner, FencesJoinTheirNeighboursAndOneHammerHitTakesAPieceBack) {
  WriteFile("s.txt", ThreeInARow());
  auto r = Exec(std::string(kOnTheFarm) + "--bag b0:5 --input " + Path("s.txt") + " --dump-state " +
                Path("a.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode pieces = Dump("a.json")["farm"]["buildables"];
  EXPECT_EQ(RuleAt(pieces, 29.5f), "b0:2");
  EXPECT_EQ(RuleAt(pieces, 30.5f), "b0:10");
  EXPECT_EQ(RuleAt(pieces, 31.5f), "b0:8");
  WriteFile("s.txt", ThreeInARow() + "tap 2\nwait 3\ntap Space\nwait 60\n");
  r = Exec(std::string(kOnTheFarm) + "--bag b0:5 --input " + Path("s.txt") + " --dump-state " +
           Path("b.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("b.json");
  EXPECT_EQ(RuleAt(d["farm"]["buildables"], 29.5f), "b0:0");
  EXPECT_EQ(RuleAt(d["farm"]["buildables"], 30.5f), "none");
  EXPECT_EQ(RuleAt(d["farm"]["buildables"], 31.5f), "b0:0");
  EXPECT_EQ(d["farm"]["records"]["Buildables"].AsString(), "b0,0,31,44!b0,0,29,44");
}

// A gate between two fences takes the rule {Left, Right}; used, it opens and the player
// walks through it.
TEST_F(Runner, AGateBetweenFencesOpensAndLetsThePlayerThrough) {
  // The gate goes in first (key 7 holds the gate), then the fences from place 8.
  WriteFile("s.txt",
            ThreeInARow("tap 8\nwait 3\n") + "tap Space\nwait 30\nhold Down 40\nwait 30\n");
  auto r = Exec(std::string(kOnTheFarm) + "--bag b1:1,b0:5 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(RuleAt(d["farm"]["buildables"], 30.5f), "b1:1");
  EXPECT_LT(d["player"]["y"].AsFloat(), 44.f);
}

// A trough placed from the hot bar fills from the feed in the bag, which is not used up.
TEST_F(Runner, ATroughIsPlacedAndFilledWithFeed) {
  WriteFile("s.txt", "wait 30\ntap 7\nwait 3\ntap Space\nwait 30\ntap Space\nwait 120\n");
  auto r = Exec(std::string(kOnTheFarm) + "--bag b7:1,m10:1 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  ASSERT_EQ(d["farm"]["troughs"].Size(), 1u);
  EXPECT_TRUE(d["farm"]["troughs"][0]["hasFood"].AsBool());
  int feed = 0;
  for (size_t i = 0; i < d["bag"].Size(); ++i)
    if (d["bag"][i]["code"].AsString() == "m10") feed = d["bag"][i]["qty"].AsInt();
  EXPECT_EQ(feed, 1);
}

// On the farm the watch offers Build (under Party, Bag, Settings and Close): the menu makes a
// fence from two wood, puts it on the first free hot-bar place, and Back (Escape) closes it.
// The build button lies under the entries' second row.
TEST_F(Runner, TheWatchsBuildMenuMakesAFenceFromWood) {
  WriteFile("s.txt",
            "wait 30\ntap Escape\nwait 40\ntap Down\nwait 3\ntap Down\nwait 3\ntap Down\n"
            "wait 3\ntap Down\nwait 3\ntap Down\nwait 3\ntap Down\nwait 3\ntap Return\nwait "
            "40\ntap Return\nwait 5\n"
            "tap Down\nwait 3\ntap Down\nwait 3\ntap Return\nwait 5\ntap Escape\nwait 5\n");
  auto r = Exec(std::string(kOnTheFarm) + "--bag a0:10 --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_FALSE(d["buildMenu"]["open"].AsBool());
  EXPECT_EQ(d["gameState"].AsString(), "FreeRoam");
  int wood = 0, fences = 0;
  for (size_t i = 0; i < d["bag"].Size(); ++i) {
    if (d["bag"][i]["code"].AsString() == "a0") wood = d["bag"][i]["qty"].AsInt();
    if (d["bag"][i]["code"].AsString() == "b0") fences = d["bag"][i]["qty"].AsInt();
  }
  EXPECT_EQ(wood, 8);
  EXPECT_EQ(fences, 1);
  EXPECT_EQ(d["hotBar"]["slots"][7]["code"].AsString(), "b0");
}

// With a fence in hand the cursor marks the cell in front, free or taken; with nothing in
// hand it is not shown.
TEST_F(Runner, TheBuildCursorShowsTheCellInFrontFreeOrBlocked) {
  struct Case {
    const char* options;
    const char* script;
    bool shown;
    bool free;
  } cases[] = {
      {"--bag b0:5", "wait 30\ntap 7\nwait 5\n", true, true},
      {"--bag b0:5 --breakables B,0,30,44", "wait 30\ntap 7\nwait 5\n", true, false},
      {"--bag b0:5", "wait 30\n", false, false},
  };
  for (const Case& c : cases) {
    WriteFile("s.txt", c.script);
    auto r = Exec(std::string(kOnTheFarm) + c.options + " --input " + Path("s.txt") +
                  " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    engine::DataNode cursor = Dump("d.json")["buildCursor"];
    EXPECT_EQ(cursor["shown"].AsBool(), c.shown) << c.options;
    EXPECT_EQ(cursor["free"].AsBool(), c.free) << c.options;
    if (c.shown) {
      EXPECT_EQ(cursor["y"].AsInt(), 44) << c.options;
    }
  }
}

}  // namespace
