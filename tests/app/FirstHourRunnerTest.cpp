#include "app/RunnerFixture.h"

namespace {

int InBag(const engine::DataNode& dump, const std::string& code) {
  const engine::DataNode bag = dump["bag"];
  for (size_t i = 0; i < bag.Size(); ++i)
    if (bag[i]["code"].AsString() == code) return bag[i]["qty"].AsInt();
  return 0;
}

}  // namespace

// Passing out with no energy two tiles from the spawn: the items lie in the pack there, the
// pack is saved with the game, and walking up to it after a continue gives them back.
TEST_F(Runner, TheLostPackIsSavedAndGivesTheItemsBack) {
  WriteFile("faint.txt", "wait 400\ndump " + Path("woke.json") + "\nwait 200\ndump " +
                             Path("told.json") + "\nclose\n");
  auto r = Exec("--headless --new-game --pos 46.5,14.5 --energy 0 --bag Tonic:3,Apple:2 --store " +
                Path("s.db") + " --input " + Path("faint.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto woke = Dump("woke.json");
  EXPECT_EQ(woke["player"]["x"].AsFloat(), 44.5f);
  ASSERT_EQ(woke["messages"].Size(), 1u);
  EXPECT_EQ(woke["messages"][0].AsString(), "You woke up at home.");
  EXPECT_EQ(InBag(woke, "p0"), 0);
  ASSERT_FALSE(woke["deathPack"].IsNull());
  EXPECT_EQ(woke["deathPack"]["x"].AsFloat(), 46.5f);
  EXPECT_EQ(woke["deathPack"]["items"].Size(), 2u);
  EXPECT_EQ(Dump("told.json")["messages"][0].AsString(), "Your items lie where you fell.");

  // One step right, facing the pack; Space opens it and Space takes all.
  WriteFile("take.txt", "wait 30\ndump " + Path("loaded.json") +
                            "\nhold D 10\nwait 20\ntap Space\nwait 120\ntap Space\nwait 60\n"
                            "tap Space\nwait 200\n");
  r = Exec("--headless --continue --store " + Path("s.db") + " --input " + Path("take.txt") +
           " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("loaded.json")["deathPack"]["items"].Size(), 2u);
  auto out = Dump("out.json");
  EXPECT_EQ(InBag(out, "p0"), 3);
  EXPECT_EQ(InBag(out, "f0"), 2);
  EXPECT_TRUE(out["deathPack"].IsNull());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(out["log"].Size(), 0u);
}

// The agent beats the route's first trainer and the game closes; after a continue, walking
// back into the trainer's view starts nothing.
TEST_F(Runner, ABeatenTrainerStaysBeatenAfterAContinue) {
  WriteFile("beat.txt",
            IntoTheRouteTrainersView() + "wait 5000\ndump " + Path("won.json") + "\nclose\n");
  auto r = Exec(std::string("--headless ") + kBeforeRouteTrainer +
                " --battle-agent first --store " + Path("s.db") + " --input " + Path("beat.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_GT(Dump("won.json")["party"][0]["exp"].AsInt(), 0);

  WriteFile("back.txt", "wait 30\nhold A 40\nwait 30\nhold D 60\nwait 200\n");
  r = Exec("--headless --continue --store " + Path("s.db") + " --input " + Path("back.txt") +
           " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(out["battle"].IsNull());
  EXPECT_EQ(out["log"].Size(), 0u);
}

// Too tired to run: R says so instead of doing nothing.
TEST_F(Runner, RunningRefusedWhenTiredSaysWhy) {
  WriteFile("run.txt", "wait 5\ntap R\nwait 5\n");
  auto r = Exec("--headless --new-game --energy 25 --input " + Path("run.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_FALSE(out["player"]["running"].AsBool());
  ASSERT_EQ(out["messages"].Size(), 1u);
  EXPECT_EQ(out["messages"][0].AsString(), "You're feeling slugish...");
}

// With cards the first-move agent weakens the wild monster, throws, and answers the nickname
// question that follows (no nickname): the catch joins the party.
TEST_F(Runner, TheAgentCatchesAndAnswersTheNicknameQuestion) {
  WriteFile("grass.txt", GrassWalk(40));
  auto r = Exec(std::string("--headless --seed 2 ") + kInGrass +
                " --battle-agent first --cards 10 --input " + Path("grass.txt") +
                " --frames 8000 --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto out = Dump("out.json");
  EXPECT_TRUE(out["battle"].IsNull());
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  ASSERT_EQ(out["party"].Size(), 2u);
  EXPECT_EQ(out["party"][1]["nickname"].AsString(), "");
  EXPECT_EQ(out["log"].Size(), 0u);
}
