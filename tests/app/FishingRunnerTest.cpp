/*
 * Plays fishing, skills and surfing through whole headless runs of the game and judges them by the
 * state each run dumps as JSON. A test writes an input script, starts the game with options that
 * fix the place, hour, seed and bag, then reads the dumps. Dumps taken inside a script show a
 * passing moment such as the open bait list, while the one from --dump-state shows how things
 * ended. A script must therefore wait long enough for the fishing to finish, or the final checks
 * would see it half done.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// On the route pond's west shore at noon with the rod in hand: face the water and use it.
constexpr const char* kShore =
    "--headless --new-game --map 1 --pos 79.5,23.5 --hotbar 5 --time 12:00 --seed 3 ";
// The tap on D only turns the player: tests that use it still find x at 79.5 afterwards. The
// closing newline lets further script lines be appended directly.
constexpr const char* kCast = "tap D\nwait 10\ntap Space\nwait 5\n";

// Looks up by display name, so it counts bait as well as fish. It returns the first matching
// entry's quantity, and 0 when nothing matches.
int FishHeld(const engine::DataNode& dump, const std::string& name) {
  const engine::DataNode bag = dump["bag"];
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["name"].AsString() == name) return bag[i]["qty"].AsInt();
  return 0;
}

// Relies on fishing being the first entry of the skills list.
int FishingExp(const engine::DataNode& dump) {
  return dump["skills"][0]["exp"].AsInt();
}

}  // namespace

// The script presses nothing after the cast, so choosing the worm and reeling in are left to the
// agent.
TEST_F(Runner, TheReelingAgentLandsAPondFishOnTheSameTile) {
  WriteFile("fish.txt", std::string(kCast) + "dump " + Path("cast.json") + "\nwait 2500\n");
  auto r = Exec(std::string(kShore) + "--bag Worm:3 --fishing-agent reel --input " +
                Path("fish.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto cast = Dump("cast.json");
  ASSERT_TRUE(cast["fishing"].IsObject()) << r.output;
  EXPECT_EQ(cast["gameState"].AsString(), "Fishing");
  EXPECT_EQ(cast["fishing"]["water"].AsString(), "Pond");
  EXPECT_EQ(cast["fishing"]["bait"].AsString(), "Worm");
  auto out = Dump("out.json");
  EXPECT_TRUE(out["fishing"].IsNull());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  // The species is taken from the dump made during the cast and then looked for in the bag, so the
  // check holds for whichever of the two fish was hooked.
  const std::string fish = cast["fishing"]["fish"].AsString();
  EXPECT_TRUE(fish == "Minnow" || fish == "Perch") << fish;
  EXPECT_EQ(FishHeld(out, fish), 1);
  EXPECT_EQ(FishHeld(out, "Worm"), 2);
  // The cast, the reel and a small fish.
  EXPECT_EQ(FishingExp(out), 1 + 2 + 1);
  EXPECT_EQ(out["player"]["x"].AsFloat(), 79.5f);
  EXPECT_EQ(out["player"]["y"].AsFloat(), 23.5f);
  EXPECT_EQ(out["log"].Size(), 0u);
}

// A pull that comes too early still costs the worm, 3 down to 2, and still earns 1 for the cast
// and 2 for the reel; only the fish's own point is missing.
TEST_F(Runner, PullingBeforeTheBiteGainsThePointsAndNoFish) {
  WriteFile("fish.txt", std::string(kCast) + "wait 900\n");
  auto r = Exec(std::string(kShore) + "--bag Worm:3 --fishing-agent early --input " +
                Path("fish.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_TRUE(out["fishing"].IsNull());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(FishHeld(out, "Worm"), 2);
  EXPECT_EQ(FishHeld(out, "Minnow") + FishHeld(out, "Perch"), 0);
  EXPECT_EQ(FishingExp(out), 1 + 2);
  EXPECT_EQ(out["player"]["x"].AsFloat(), 79.5f);
  EXPECT_EQ(out["player"]["y"].AsFloat(), 23.5f);
}

// No bait: the refusal, and the world back at once, the view as it was.
TEST_F(Runner, WithoutBaitTheWaterSaysSoAndFishingNeverStarts) {
  // The dump comes five frames after Space, while the refusal is still shown. No key follows, so
  // the return to FreeRoam needs no input.
  WriteFile("fish.txt", std::string(kCast) + "dump " + Path("said.json") + "\nwait 200\n");
  auto r = Exec(std::string(kShore) + "--input " + Path("fish.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("said.json")["dialog"]["text"].AsString(), "You don't have any bait...");
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(out["fishing"].IsNull());
  EXPECT_EQ(FishingExp(out), 0);
}

// The four values fill the skills in list order: 250 gives the first level 1, and 10100 gives the
// third level 10. The second run gets no --skills, so its experience can only come from the shared
// store.
TEST_F(Runner, SkillsOptionSetsTheExperienceAndASaveKeepsIt) {
  const std::string store = "--store " + Path("s.db");
  WriteFile("pause.txt", "wait 2\npause\n");
  auto r = Exec("--headless --new-game --skills 250,0,10100,7 " + store + " --input " +
                Path("pause.txt") + " --dump-state " + Path("a.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto a = Dump("a.json");
  EXPECT_EQ(a["skills"][0]["level"].AsInt(), 1);
  EXPECT_EQ(a["skills"][2]["skill"].AsString(), "Camping");
  EXPECT_EQ(a["skills"][2]["level"].AsInt(), 10);
  auto again =
      Exec("--headless --continue " + store + " --frames 2 --dump-state " + Path("b.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  auto b = Dump("b.json");
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(b["skills"][i]["exp"].AsInt(), a["skills"][i]["exp"].AsInt()) << i;
  // Pins one value to the number given at the start, since the loop above would also pass if both
  // runs had lost the experience alike.
  EXPECT_EQ(b["skills"][3]["exp"].AsInt(), 7);
}

// Too few values, too many, one that is no number and a negative one. Checking the message as well
// as the exit code keeps an unrelated startup failure from passing.
TEST_F(Runner, TheSkillsOptionNeedsFourExperienceValues) {
  for (const char* bad : {"1,2,3", "1,2,3,4,5", "1,x,3,4", "-1,0,0,0"}) {
    auto r = Exec(std::string("--headless --new-game --skills ") + bad);
    EXPECT_NE(r.exitCode, 0) << bad;
    EXPECT_NE(r.output.find("--skills needs four"), std::string::npos) << bad << r.output;
  }
}

// Closing the bait list without a choice ends the attempt at once: no bait used, no point.
TEST_F(Runner, ClosingTheBaitListReturnsToTheWorldWithTheBaitKept) {
  // No agent is given here, so the bait list stays open until Escape.
  WriteFile("fish.txt",
            std::string(kCast) + "wait 5\ndump " + Path("list.json") + "\ntap Escape\nwait 20\n");
  auto r = Exec(std::string(kShore) + "--bag Worm:3 --input " + Path("fish.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto list = Dump("list.json");
  EXPECT_EQ(list["fishing"]["state"].AsString(), "choosingBait");
  EXPECT_TRUE(list["bagMenu"]["open"].AsBool());
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(out["fishing"].IsNull());
  EXPECT_FALSE(out["bagMenu"]["open"].AsBool());
  EXPECT_EQ(FishHeld(out, "Worm"), 3);
  // The cast's point is not given for an attempt that ends at the bait list.
  EXPECT_EQ(FishingExp(out), 0);
}

// Without the rod, a monster that knows the surf move carries the player onto the pond,
// where steps start water battles.
TEST_F(Runner, ASurferCarriesThePlayerOntoTheWaterWhereStepsBattle) {
  WriteFile("surf.txt", "tap D\nwait 10\ntap Space\nwait 5\ndump " + Path("said.json") +
                            "\nwait 120\ndump " + Path("on.json") + "\nhold D 60\nwait 240\n");
  auto r = Exec(
      "--headless --new-game --map 1 --pos 79.5,23.5 --hotbar 0 --party Mirelit:10 --seed 2 "
      "--input " +
      Path("surf.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("said.json")["dialog"]["text"].AsString(), "Mirelit used surf!");
  auto on = Dump("on.json");
  EXPECT_EQ(on["gameState"].AsString(), "FreeRoam");
  // One tile right of the start, 79.5 + 1, so the player has left the shore before D is held for
  // the steps.
  EXPECT_EQ(on["player"]["x"].AsFloat(), 80.5f);
  auto out = Dump("out.json");
  ASSERT_TRUE(out["battle"].IsObject()) << "three steps on the water with seed 2 battle";
  const std::string foe = out["battle"]["enemy"]["species"].AsString();
  EXPECT_TRUE(foe == "Flitfin" || foe == "Drizzop") << foe;
}

// Up the path from the lake shore to the coast, and a sea fish from its beach.
TEST_F(Runner, TheCoastLiesNorthOfTheLakeAndItsSeaGivesSeaFish) {
  WriteFile("walk.txt", "hold W 120\nwait 60\n");
  auto walk = Exec("--headless --new-game --map 8 --pos 87.5,60.5 --input " + Path("walk.txt") +
                   " --dump-state " + Path("walk.json"));
  ASSERT_EQ(walk.exitCode, 0) << walk.output;
  EXPECT_EQ(Dump("walk.json")["map"].AsInt(), 12);
  // A fresh game placed on the coast, not a continuation of the walk. The water lies upward here,
  // so W replaces the shared cast's D.
  WriteFile("fish.txt", "tap W\nwait 10\ntap Space\nwait 2500\n");
  auto r = Exec(
      "--headless --new-game --map 12 --pos 90.5,81.5 --hotbar 5 --time 12:00 --seed 3 "
      "--bag Worm:3 --fishing-agent reel --input " +
      Path("fish.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_TRUE(out["fishing"].IsNull());
  // A sum of 1 means one fish in all, of either kind.
  EXPECT_EQ(FishHeld(out, "Herring") + FishHeld(out, "Eel"), 1);
  EXPECT_EQ(FishHeld(out, "Worm"), 2);
}
