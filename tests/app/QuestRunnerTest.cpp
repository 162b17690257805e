/*
 * Plays quests through the headless game: each test writes an input script, starts a new game with
 * quests and a bag preset on the command line, and judges the JSON dumps the run leaves. The board
 * tests stand the player at the town board and hand in wood, once with enough and once with too
 * little. The menu tests open the watch's Quests page with and without quests in progress. The
 * exit code is asserted before a dump is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// Returns the quantity of the first slot with that name, without adding up further slots. An
// absent item gives 0, so a test can expect 0 for something never received.
int QtyInBag(const engine::DataNode& bag, const std::string& name) {
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["name"].AsString() == name) return bag[i]["qty"].AsInt();
  return 0;
}

// At the town board of the first quest (five wood for two bread), already started.
std::string Args(const std::string& bag) {
  return "--headless --new-game --map 2 --pos 133.5,15.5 --quests 1 --bag " + bag;
}

// The tap on W turns the player to the board, Space uses it, and the 150 frames let the text
// appear before the script goes on to dump it.
const char* kUseBoard = "wait 10\ntap W\nwait 10\ntap Space\nwait 150\n";

TEST_F(Runner, AQuestHandedInWithItsItemsTakesThemGivesTheRewardAndOneBanner) {
  // The second Space closes the reward text; the banner is dumped 20 frames later, and 300 more
  // frames let it leave before the final dump.
  WriteFile("q.txt", std::string(kUseBoard) + "dump " + Path("reward.json") +
                         "\ntap Space\nwait 20\ndump " + Path("banner.json") + "\nwait 300\n");
  auto r = Exec(Args("a0:7") + " --input " + Path("q.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto reward = Dump("reward.json");
  EXPECT_EQ(reward["dialog"]["text"].AsString(), "Player recieved 2 Bread s ");
  auto banner = Dump("banner.json");
  EXPECT_TRUE(banner["questBanner"]["shown"].AsBool());
  EXPECT_EQ(banner["questBanner"]["quest"].AsString(), "Firewood for the Stove");
  EXPECT_EQ(banner["questBanner"]["queued"].AsInt(), 0);
  auto out = Dump("out.json");
  EXPECT_EQ(out["quests"][0]["status"].AsString(), "Completed");
  // Seven wood were brought and five handed in, so 7 - 5 = 2 remain.
  EXPECT_EQ(QtyInBag(out["bag"], "Wood"), 2);
  EXPECT_EQ(QtyInBag(out["bag"], "Bread"), 2);
  EXPECT_FALSE(out["questBanner"]["shown"].AsBool());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(out["log"].Size(), 0u);
}

TEST_F(Runner, WithTooFewItemsTheBoardShowsTheProgressAndNothingChanges) {
  WriteFile("q.txt",
            std::string(kUseBoard) + "dump " + Path("said.json") + "\ntap Space\nwait 240\n");
  auto r = Exec(Args("a0:4") + " --input " + Path("q.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("said.json")["dialog"]["text"].AsString(), "Firewood for the Stove: 4 of 5.");
  auto out = Dump("out.json");
  EXPECT_EQ(out["quests"][0]["status"].AsString(), "During");
  EXPECT_EQ(QtyInBag(out["bag"], "Wood"), 4);
  EXPECT_EQ(QtyInBag(out["bag"], "Bread"), 0);
  EXPECT_FALSE(out["questBanner"]["shown"].AsBool());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
}

}  // namespace

namespace {

// The watch's third button opens the Quests page: the quests in progress in list order and
// the first one's text; Back returns to the watch.
TEST_F(Runner, TheWatchsQuestsPageListsTheQuestsInProgress) {
  WriteFile("m.txt",
            "wait 10\ntap Escape\nwait 40\ntap Down\nwait 5\ntap Down\nwait 5\n"
            "tap Return\nwait 30\ndump " +
                Path("open.json") + "\ntap Escape\nwait 30\n");
  // The list is by quest position: 1 starts the first and fifth quests, 0 leaves the three between
  // them out, so two entries show.
  auto r = Exec("--headless --new-game --quests 1,0,0,0,1 --input " + Path("m.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto open = Dump("open.json");
  EXPECT_TRUE(open["questMenu"]["open"].AsBool());
  ASSERT_EQ(open["questMenu"]["entries"].Size(), 2u);
  EXPECT_EQ(open["questMenu"]["entries"][0].AsString(), "Firewood for the Stove");
  EXPECT_EQ(open["questMenu"]["entries"][1].AsString(), "A Sproutle in Bloom");
  EXPECT_EQ(open["questMenu"]["title"].AsString(), "Firewood for the Stove");
  auto out = Dump("out.json");
  EXPECT_FALSE(out["questMenu"]["open"].AsBool());
  // The second Escape closes the page alone, so the watch is still open underneath.
  EXPECT_EQ(out["gameState"].AsString(), "TopMenu");
  EXPECT_TRUE(out["gameWindow"]["topMenu"].AsBool());
}

TEST_F(Runner, WithNoQuestInProgressThePageSaysSo) {
  WriteFile("m.txt",
            "wait 10\ntap Escape\nwait 40\ntap Down\nwait 5\ntap Down\nwait 5\n"
            "tap Return\nwait 30\n");
  auto r =
      Exec("--headless --new-game --input " + Path("m.txt") + " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_TRUE(out["questMenu"]["open"].AsBool());
  EXPECT_EQ(out["questMenu"]["entries"].Size(), 0u);
  EXPECT_EQ(out["questMenu"]["info"].AsString(), "You don't have any quests");
}

}  // namespace
