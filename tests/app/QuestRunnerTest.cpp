#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

int QtyInBag(const engine::DataNode& bag, const std::string& name) {
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["name"].AsString() == name) return bag[i]["qty"].AsInt();
  return 0;
}

// At the town board of the first quest (five wood for two bread), already started.
std::string Args(const std::string& bag) {
  return "--headless --new-game --map 2 --pos 133.5,15.5 --quests 1 --bag " + bag;
}

const char* kUseBoard = "wait 10\ntap W\nwait 10\ntap Space\nwait 150\n";

TEST_F(Runner, AQuestHandedInWithItsItemsTakesThemGivesTheRewardAndOneBanner) {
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
