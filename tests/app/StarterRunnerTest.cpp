/*
 * Plays the choice of the first Zephlet through key scripts given to the game, then checks the
 * state it dumps. The test makes two runs on one store file, and their order matters: the first
 * ends with the pause that saves, and the second continues from that save. Dumps from both runs
 * are compared with the same expectations, so progress lost in saving or loading fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// From the forest path below the Ranger Post's door: in, up to the middle trap, no to the
// stats, yes to the choice, read on through the ranger's scene, then pause (which saves).
const char* kChooseScript =
    "wait 10\nhold W 40\nwait 60\nhold W 50\nwait 20\ntap Space\nwait 120\ntap Space\nwait 30\n"
    "tap Down\nwait 5\ntap Space\nwait 120\ntap Space\nwait 30\ntap Space\nwait 120\n"
    "tap Space\nwait 60\ntap Space\nwait 150\ntap Space\nwait 150\ntap Space\nwait 150\n"
    "pause\nwait 5\n";

bool Finished(const engine::DataNode& cutscenes, const std::string& name) {
  // A name that isn't listed gives false, the same as a cutscene listed but unfinished.
  for (size_t i = 0; i < cutscenes.Size(); ++i)
    if (cutscenes[i]["name"].AsString() == name) return cutscenes[i]["finished"].AsBool();
  return false;
}

TEST_F(Runner, AWalkToTheRangerPostGivesTheFirstZephletAndTheTrapStaysEmpty) {
  WriteFile("choose.txt", kChooseScript);
  auto r = Exec("--headless --new-game --store " + Path("save.db") +
                " --map 7 --pos 139.5,40.5 --input " + Path("choose.txt") + " --dump-state " +
                Path("chosen.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto chosen = Dump("chosen.json");
  EXPECT_EQ(chosen["map"].AsInt(), 11);
  EXPECT_EQ(chosen["gameState"].AsString(), "FreeRoam");
  // Fatal on a mismatch, since the lines below index the first party member.
  ASSERT_EQ(chosen["party"].Size(), 1u);
  EXPECT_EQ(chosen["party"][0]["species"].AsString(), "Drizzop");
  EXPECT_EQ(chosen["party"][0]["level"].AsInt(), 4);
  EXPECT_TRUE(chosen["story"]["starterTaken"].AsBool());
  EXPECT_TRUE(chosen["cutscene"].IsNull());
  EXPECT_TRUE(Finished(chosen["cutscenes"], "StarterChosen"));
  EXPECT_EQ(chosen["quests"][1]["status"].AsString(), "During") << "the ranger's errand";
  EXPECT_EQ(chosen["log"].Size(), 0u);

  // The dump command sits between the two Space taps: again.json catches the trap's line still on
  // screen, while out.json is written after the second tap has closed it.
  WriteFile("again.txt", "wait 10\ntap W\nwait 10\ntap Space\nwait 120\ndump " +
                             Path("again.json") + "\ntap Space\nwait 60\n");
  r = Exec("--headless --continue --store " + Path("save.db") + " --input " + Path("again.txt") +
           " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto again = Dump("again.json");
  EXPECT_EQ(again["dialog"]["text"].AsString(), "The trap is empty");
  auto out = Dump("out.json");
  EXPECT_TRUE(out["story"]["starterTaken"].AsBool());
  // Still one: using the trap again added no second Zephlet.
  EXPECT_EQ(out["party"].Size(), 1u);
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(Finished(out["cutscenes"], "StarterChosen"));
  EXPECT_EQ(out["quests"][1]["status"].AsString(), "During");
}

}  // namespace
