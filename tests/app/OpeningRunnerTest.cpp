#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// The title: past the splash, New Game, the name typed, the next hero, Start.
const char* kIntro =
    "wait 5\ntap Space\nwait 90\ntap Return\nwait 60\ntext \"Kai\"\nwait 1\n"
    "tap Down\nwait 3\ntap Right\nwait 3\ntap Return\nwait 3\n"
    "tap Down\nwait 3\ntap Down\nwait 3\ntap Down\nwait 3\ntap Return\nwait 30\n";

// Return reads the scenes' lines on and does nothing in free roam, so enough of them read
// any scene through without touching what the player faces afterwards.
std::string ReadOn(int presses) {
  std::string s;
  for (int i = 0; i < presses; ++i) s += "wait 90\ntap Return\n";
  return s + "wait 30\n";
}

// At the middle trap: look (no to the stats), yes to the choice, no nickname; then the
// ranger's scene read through.
const char* kChooseTheMiddleTrap =
    "tap Space\nwait 120\ntap Space\nwait 30\ntap Down\nwait 5\ntap Space\nwait 120\n"
    "tap Space\nwait 30\ntap Space\nwait 120\ntap Space\nwait 60\ntap Space\nwait 150\n"
    "tap Space\nwait 150\ntap Space\nwait 150\n";

bool SceneFinished(const engine::DataNode& cutscenes, const std::string& name) {
  for (size_t i = 0; i < cutscenes.Size(); ++i)
    if (cutscenes[i]["name"].AsString() == name) return cutscenes[i]["finished"].AsBool();
  return false;
}

// New Game to free roam with a starter: the intro, the opening's five sequences and the
// tutorial, the choice at the Ranger Post, and the crew's scene on the way out.
TEST_F(Runner, ANewGamePlaysTheOpeningAndEndsInFreeRoamWithTheStarter) {
  WriteFile("s.txt", std::string(kIntro) + "wait 600\ndump " + Path("camp.json") + "\n" +
                         ReadOn(70) + "dump " + Path("opened.json") + "\n" + kChooseTheMiddleTrap +
                         ReadOn(6) + "dump " + Path("chosen.json") + "\nhold S 8\nwait 30\n" +
                         "dump " + Path("crew.json") + "\n" + ReadOn(12));
  auto r = Exec("--headless --store " + Path("save.db") + " --input " + Path("s.txt") +
                " --dump-state " + Path("end.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;

  auto camp = Dump("camp.json");
  EXPECT_EQ(camp["story"]["sequence"].AsInt(), 1) << "by the camp fire";
  EXPECT_EQ(camp["map"].AsInt(), 4);
  EXPECT_EQ(camp["gameState"].AsString(), "Dialog");

  auto opened = Dump("opened.json");
  EXPECT_EQ(opened["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(opened["story"]["sequence"].AsInt(), 5);
  EXPECT_FALSE(opened["story"]["starterTaken"].AsBool());
  EXPECT_EQ(opened["map"].AsInt(), 11);
  EXPECT_FLOAT_EQ(opened["player"]["x"].AsFloat(), 277.5f);
  EXPECT_FLOAT_EQ(opened["player"]["y"].AsFloat(), 4.5f);
  EXPECT_TRUE(SceneFinished(opened["cutscenes"], "Tutorial"));
  EXPECT_TRUE(opened["gameWindow"].IsObject());

  auto chosen = Dump("chosen.json");
  EXPECT_EQ(chosen["gameState"].AsString(), "FreeRoam");
  ASSERT_EQ(chosen["party"].Size(), 1u);
  EXPECT_EQ(chosen["party"][0]["species"].AsString(), "Drizzop");
  EXPECT_EQ(chosen["party"][0]["level"].AsInt(), 4);
  EXPECT_TRUE(chosen["story"]["starterTaken"].AsBool());

  auto crew = Dump("crew.json");
  EXPECT_EQ(crew["cutscene"]["name"].AsString(), "CrewRunsOff");

  auto end = Dump("end.json");
  EXPECT_EQ(end["gameState"].AsString(), "FreeRoam");
  EXPECT_TRUE(end["cutscene"].IsNull());
  EXPECT_TRUE(SceneFinished(end["cutscenes"], "CrewRunsOff"));
  EXPECT_EQ(end["player"]["name"].AsString(), "Kai");
  EXPECT_EQ(end["player"]["hero"].AsInt(), 1);
  EXPECT_EQ(end["log"].Size(), 0u);
}

// Nothing typed: the guest's name; the opening is saved as it goes, so a game continued after
// the first sequence goes on with the second.
TEST_F(Runner, AnEmptyNameIsTheGuestAndAContinuedOpeningGoesOnWhereItWas) {
  WriteFile("s.txt", "wait 5\ntap Space\nwait 90\ntap Return\nwait 60\ntap Return\nwait 30\n" +
                         ReadOn(7) + "dump " + Path("second.json") + "\npause\nwait 5\nclose\n");
  auto r = Exec("--headless --store " + Path("save.db") + " --input " + Path("s.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto second = Dump("second.json");
  EXPECT_EQ(second["player"]["name"].AsString(), "GuestPlayer");
  EXPECT_EQ(second["story"]["sequence"].AsInt(), 2);

  WriteFile("c.txt", "wait 60\ndump " + Path("again.json") + "\n");
  r = Exec("--headless --continue --store " + Path("save.db") + " --input " + Path("c.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto again = Dump("again.json");
  EXPECT_EQ(again["story"]["sequence"].AsInt(), 2) << "the attack plays again from its start";
  EXPECT_EQ(again["cutscene"]["name"].AsString(), "OpeningAttack");
}

// The tester's skip: the state a finished opening leaves, in free roam at once.
TEST_F(Runner, SkipIntroLeavesTheGameAsAFinishedOpening) {
  auto r = Exec("--headless --new-game --skip-intro --frames 30 --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("d.json");
  EXPECT_EQ(d["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(d["story"]["sequence"].AsInt(), 5);
  EXPECT_TRUE(d["story"]["starterTaken"].AsBool());
  ASSERT_EQ(d["party"].Size(), 1u);
  EXPECT_EQ(d["party"][0]["level"].AsInt(), 4);
  for (const char* scene :
       {"Tutorial", "StarterChosen", "OpeningCampfire", "OpeningTraining", "CrewRunsOff"})
    EXPECT_TRUE(SceneFinished(d["cutscenes"], scene)) << scene;
  EXPECT_EQ(d["quests"][1]["status"].AsString(), "During") << "the ranger's errand";
  EXPECT_FALSE(d["player"]["name"].AsString().empty());
  EXPECT_EQ(d["log"].Size(), 0u);
}

}  // namespace
