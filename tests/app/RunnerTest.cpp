/*
 * Runs the game's executable as a separate process and judges it by exit code, printed output and
 * the JSON state it dumps. A test writes its input script into its own temporary folder, passes it
 * along with options that set up the start, and reads dumps taken midway or at the end. Exit code
 * 0 is asserted before a dump is relied on, and 2 is the code for a refused command line or
 * script. Saving is tested by running the executable twice on one store file, the second time with
 * --continue.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "RunnerFixture.h"

TEST_F(Runner, HeadlessRunWritesTheDump) {
  auto r = Exec("--headless --frames 60 --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("out.json");
  EXPECT_EQ(d["frame"].AsInt(), 60);
  // Game time advances a fixed 1/60 s a frame, so 60 frames make one second however fast the run
  // itself goes. The tolerance covers float rounding.
  EXPECT_NEAR(d["time"].AsFloat(), 1.f, 1e-3f);
  EXPECT_TRUE(d["log"].IsArray());
  // Errors are recorded in the dumped log, so an empty log is how this and later tests check that
  // a run raised none.
  EXPECT_EQ(d["log"].Size(), 0u);
}

TEST_F(Runner, BadOptionsExitWithTwo) {
  // Each string breaks one thing: a value that is no number, an unknown option, a missing value,
  // an unknown platform, and a position without its comma.
  for (const char* args : {"--headless --frames x", "--headless --bogus", "--headless --frames",
                           "--headless --platform toaster", "--headless --pos 1x2"}) {
    auto r = Exec(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
    EXPECT_FALSE(r.output.empty()) << args;
  }
}

TEST_F(Runner, MalformedScriptLineIsRefusedWithItsNumber) {
  WriteFile("bad.txt", "wait 2\n# fine\npress W\nfly away\n");
  auto r = Exec("--headless --input " + Path("bad.txt") + " --dump-state " + Path("d.json"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("bad.txt:4: unknown command \"fly\""), std::string::npos) << r.output;
  // The refusal comes before the run, so not even the final dump is written.
  EXPECT_FALSE(fs::exists(Path("d.json")));
}

TEST_F(Runner, MissingScriptFileIsRefused) {
  auto r = Exec("--headless --input " + Path("none.txt"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("none.txt"), std::string::npos) << r.output;
}

TEST_F(Runner, ScriptDumpsMidwayAndRunsAtLeastTheFrames) {
  // The script is over long before frame 100, and --frames keeps the game running up to there. A
  // dump takes no frame of its own, which is why the midway one reads exactly 10.
  WriteFile("s.txt", "wait 10\ndump " + Path("mid.json") + "\ntap Space\nwait 5\n");
  auto r = Exec("--headless --input " + Path("s.txt") + " --frames 100 --dump-state " +
                Path("end.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("mid.json")["frame"].AsInt(), 10);
  EXPECT_EQ(Dump("end.json")["frame"].AsInt(), 100);
}

TEST_F(Runner, UnknownActionIsRefusedWithItsLine) {
  // The action name is checked when the script is loaded, so the message can give the file and
  // line, here 2, as for an unknown command.
  WriteFile("a.txt", "wait 1\naction NoSuchAction\n");
  auto r = Exec("--headless --input " + Path("a.txt"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("a.txt:2: unknown action \"NoSuchAction\""), std::string::npos)
      << r.output;
}

TEST_F(Runner, PartyOptionMakesHealedMonsters) {
  // Species names are matched without regard to case, and naming one twice makes two monsters. The
  // dump gives the species' own spelling.
  auto r = Exec("--headless --party tindle:5,Tindle:12 --frames 1 --dump-state " + Path("p.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto party = Dump("p.json")["party"];
  ASSERT_EQ(party.Size(), 2u);
  EXPECT_EQ(party[0]["species"].AsString(), "Tindle");
  EXPECT_EQ(party[0]["level"].AsInt(), 5);
  // Comparing hp and pp with their own maxima shows the monster is healed without tying the test
  // to the species' numbers.
  EXPECT_EQ(party[0]["hp"].AsInt(), party[0]["maxHp"].AsInt());
  EXPECT_GT(party[0]["moves"].Size(), 0u);
  EXPECT_EQ(party[0]["moves"][0]["pp"].AsInt(), party[0]["moves"][0]["maxPp"].AsInt());
  EXPECT_EQ(party[1]["level"].AsInt(), 12);
}

TEST_F(Runner, UnknownPartyTextiesIsRefused) {
  auto r = Exec("--headless --party Nobody:5");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("Nobody"), std::string::npos) << r.output;
}

TEST_F(Runner, StoreFileKeepsItsKeyBesideIt) {
  // The key's path is the store's path with ".key" added; the test of a damaged save further down
  // relies on this name.
  auto r = Exec("--headless --frames 1 --store " + Path("save.db"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(fs::exists(Path("save.db")));
  EXPECT_TRUE(fs::exists(Path("save.db.key")));
}

TEST_F(Runner, ScriptActionsOfTheGameBindingsAreKnown) {
  WriteFile("i.txt", "action Interact\naction Move 1 0\nwait 2\n");
  auto r = Exec("--headless --input " + Path("i.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // An action takes one frame, so Interact, Move and the wait add up to 1 + 1 + 2 = 4.
  EXPECT_EQ(Dump("d.json")["frame"].AsInt(), 4);
}

TEST_F(Runner, NewGameStartsTheClockAtSix) {
  // A single frame is far shorter than a clock tick, so the dump still shows the starting time.
  auto r = Exec("--headless --new-game --frames 1 --dump-state " + Path("n.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("n.json");
  EXPECT_EQ(d["gameState"].AsString(), "FreeRoam");
  EXPECT_EQ(d["clock"]["day"].AsInt(), 1);
  EXPECT_EQ(d["clock"]["hour"].AsInt(), 6);
  EXPECT_EQ(d["clock"]["minute"].AsInt(), 0);
  EXPECT_EQ(d["clock"]["weekday"].AsString(), "Mon");
  EXPECT_EQ(d["clock"]["season"].AsString(), "Spring");
}

TEST_F(Runner, LightFallsTickByTickAfterNineFiftyFive) {
  // 9.6 s a tick: dump after each of the first ticks past 21:55 -> 22:00 stays dark.
  WriteFile("t.txt",
            "wait 1\ndump " + Path("a.json") + "\nwait 576\ndump " + Path("b.json") + "\n");
  // 576 frames at 60 a second are 9.6 s, one clock tick, so b.json is one tick later than a.json.
  auto r = Exec("--headless --new-game --time 21:00 --input " + Path("t.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  float a = Dump("a.json")["light"].AsFloat();
  float b = Dump("b.json")["light"].AsFloat();
  EXPECT_NEAR(a, 0.917f, 1e-3f);
  // Only the direction is checked here; the exact level is pinned by the first dump.
  EXPECT_LT(b, a);
}

TEST_F(Runner, BadClockOptionsAreRefused) {
  // The three are an hour beyond the day, a minute that is not on a five-minute step, and a day
  // past the accepted range.
  for (const char* args :
       {"--headless --time 25:00", "--headless --time 6:03", "--headless --day 141"}) {
    auto r = Exec(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
  }
}

TEST_F(Runner, WalkingRightFromTheSpawnMovesFiveTilesASecond) {
  // The 30 frames after the key is released let the last step finish, so the player is at rest
  // when dumped.
  WriteFile("w.txt", "hold Right 60\nwait 30\n");
  auto r =
      Exec("--headless --new-game --input " + Path("w.txt") + " --dump-state " + Path("w.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto p = Dump("w.json")["player"];
  EXPECT_EQ(Dump("w.json")["map"].AsInt(), 0);
  // Tile centres lie at .5, and a walk to the right must leave the row unchanged.
  EXPECT_FLOAT_EQ(p["y"].AsFloat(), 14.5f);
  EXPECT_EQ(p["facing"].AsString(), "Right");
  EXPECT_FALSE(p["moving"].AsBool());
  // One second held at 5 tiles a second, then the step under way is finished.
  float moved = p["x"].AsFloat() - 44.5f;
  // The range allows for the step under way on release: exactly 5 tiles, or up to one more.
  EXPECT_GE(moved, 5.f);
  EXPECT_LE(moved, 6.f);
  // Casting drops the fraction, so only a whole number of tiles passes: 6.0 equals 6, while 5.7
  // would be compared with 5 and fail. Starting from a centre, this means the player also stopped
  // on one.
  EXPECT_FLOAT_EQ(moved, static_cast<float>(static_cast<int>(moved)));
}

// A key pressed and released before the frame reads it still counts for that frame: a tap on
// another direction turns the player, a tap on the faced direction steps. It used to be lost.
TEST_F(Runner, KeyPressedAndReleasedInOneFrameTurnsOrSteps) {
  // A new game starts facing down at 44.5,14.5. Left is therefore another direction and only
  // turns, while Down is the faced one and steps, taking y from 14.5 to 13.5 because y grows
  // upwards.
  struct Case {
    const char* key;
    const char* facing;
    float x, y;
  } cases[] = {{"Left", "Left", 44.5f, 14.5f}, {"Down", "Down", 44.5f, 13.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // There is no wait between press and release, so both reach the game before the same frame. A
    // tap or hold here would not test that.
    WriteFile("t.txt",
              std::string("wait 2\npress ") + c.key + "\nrelease " + c.key + "\nwait 30\n");
    auto r =
        Exec("--headless --new-game --input " + Path("t.txt") + " --dump-state " + Path("t.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto p = Dump("t.json")["player"];
    EXPECT_EQ(p["facing"].AsString(), c.facing);
    EXPECT_FLOAT_EQ(p["x"].AsFloat(), c.x);
    EXPECT_FLOAT_EQ(p["y"].AsFloat(), c.y);
  }
}

TEST_F(Runner, ReadingTheSignNextToTheDoorOpensItsText) {
  // Left only turns the player towards the sign, since the game starts facing down; Space then
  // reads it.
  WriteFile("s.txt", "tap Left\nwait 20\ntap Space\nwait 60\n");
  auto r =
      Exec("--headless --new-game --input " + Path("s.txt") + " --dump-state " + Path("s.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("s.json");
  EXPECT_EQ(d["gameState"].AsString(), "Dialog");
  EXPECT_TRUE(d["dialog"]["open"].AsBool());
  // The wording is left open, so the sign's text can be edited without breaking the test.
  EXPECT_FALSE(d["dialog"]["text"].AsString().empty());
  EXPECT_EQ(d["player"]["facing"].AsString(), "Left");
}

TEST_F(Runner, FreeMovementWalksOffTheGrid) {
  // No wait follows the hold, so the dump catches the player where the movement left off.
  WriteFile("f.txt", "hold Right 30\n");
  auto r = Exec("--headless --new-game --movement free --input " + Path("f.txt") +
                " --dump-state " + Path("f.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  float x = Dump("f.json")["player"]["x"].AsFloat();
  EXPECT_GT(x, 45.f);
  EXPECT_NE(x - static_cast<int>(x), 0.5f);  // not snapped to a tile centre
}

TEST_F(Runner, WalkingIntoTheHouseDoorEntersTheHouse) {
  // The last wait gives the door's transition time to finish; the checks below need the player
  // standing still in free roam.
  WriteFile("d.txt", "hold Right 14\nhold Up 20\nwait 120\n");
  auto r =
      Exec("--headless --new-game --input " + Path("d.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("d.json");
  EXPECT_EQ(d["map"].AsInt(), 5);  // the player's house
  // Indoors the house is the only map shown, so the outdoor maps must be gone after the
  // transition.
  ASSERT_EQ(d["shownMaps"].Size(), 1u);
  EXPECT_EQ(d["shownMaps"][0].AsInt(), 5);
  EXPECT_EQ(d["gameState"].AsString(), "FreeRoam");
  EXPECT_FALSE(d["player"]["moving"].AsBool());
  EXPECT_EQ(d["log"].Size(), 0u);
}

TEST_F(Runner, MapAndPositionOptionsPlaceThePlayer) {
  auto r = Exec("--headless --new-game --map 1 --pos 70.2,20.9 --frames 2 --dump-state " +
                Path("m.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("m.json");
  EXPECT_EQ(d["map"].AsInt(), 1);
  // The position is moved to the centre of the tile that contains it, not to the nearest whole
  // number: 70.2 becomes 70.5 and 20.9 becomes 20.5.
  EXPECT_FLOAT_EQ(d["player"]["x"].AsFloat(), 70.5f);
  EXPECT_FLOAT_EQ(d["player"]["y"].AsFloat(), 20.5f);
  auto shown = d["shownMaps"];
  bool hasRoute = false;
  // Neighbouring maps may be shown as well, so the route is searched for instead of expecting a
  // list of one.
  for (size_t i = 0; i < shown.Size(); ++i) hasRoute |= shown[i].AsInt() == 1;
  EXPECT_TRUE(hasRoute);
}

TEST_F(Runner, UnknownMapIsRefused) {
  auto r = Exec("--headless --new-game --map 99");
  EXPECT_EQ(r.exitCode, 2) << r.output;
}

TEST_F(Runner, MapWithoutPositionStartsBesideItsWayIn) {
  auto r = Exec("--headless --new-game --map 2 --frames 2 --dump-state " + Path("t.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("t.json");
  EXPECT_EQ(d["map"].AsInt(), 2);
  // The town lies east of the route: the player is inside its area, not at the home spawn.
  EXPECT_GT(d["player"]["x"].AsFloat(), 112.f);
  EXPECT_LT(d["player"]["x"].AsFloat(), 160.f);
}

// Every shipped map, and any added later: without --pos the player stands on the map named.
TEST_F(Runner, EveryMapStartsOnItselfWithoutAPosition) {
  const std::string maps = std::string(ZEPH_CONTENT_DIR) + "/maps/";
  const engine::DataNode world = engine::DataNode::LoadFile(maps + "world.json");
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_GT(world["maps"].Size(), 0u);
  for (size_t i = 0; i < world["maps"].Size(); ++i) {
    const engine::DataNode entry = world["maps"][i];
    const engine::DataNode tmj = engine::DataNode::LoadFile(maps + entry.GetString("file", ""));
    // The offsets place the map in the world's shared coordinates. A map without these properties
    // keeps 0,0.
    int ox = 0, oy = 0;
    for (size_t p = 0; p < tmj["properties"].Size(); ++p) {
      const engine::DataNode prop = tmj["properties"][p];
      if (prop.GetString("name", "") == "offsetX") ox = prop["value"].AsInt();
      if (prop.GetString("name", "") == "offsetY") oy = prop["value"].AsInt();
    }
    const int id = entry.GetInt("id", -1);
    auto r = Exec("--headless --new-game --map " + std::to_string(id) +
                  " --frames 2 --dump-state " + Path("m.json"));
    ASSERT_EQ(r.exitCode, 0) << id << ": " << r.output;
    auto d = Dump("m.json");
    EXPECT_EQ(d["map"].AsInt(), id);
    const float x = d["player"]["x"].AsFloat(), y = d["player"]["y"].AsFloat();
    // The bounds are half open, like the tiles: with an offset of 10 and a width of 20, x may run
    // from 10 to just under 30.
    EXPECT_GE(x, ox) << entry.GetString("name", "");
    EXPECT_LT(x, ox + tmj.GetInt("width", 0)) << entry.GetString("name", "");
    EXPECT_GE(y, oy) << entry.GetString("name", "");
    EXPECT_LT(y, oy + tmj.GetInt("height", 0)) << entry.GetString("name", "");
    EXPECT_EQ(d["log"].Size(), 0u) << entry.GetString("name", "");
  }
}

TEST_F(Runner, OptionsNamingWhatDoesNotExistAreRefused) {
  struct Case {
    // A fragment that the refusal must contain, so each case fails for its own reason and not
    // merely with code 2.
    std::string args, mention;
  };
  // Without --map the position is checked against map 0. The escaped quotes go through the shell
  // and arrive as an empty argument, and dir_ serves as a path that exists but is a folder. The
  // screenshot is refused because these runs are headless.
  const Case cases[] = {
      {"--pos 100000,100000", "not on map 0"},
      {"--map 1 --pos 60.5,20.5", "not on map 1"},  // on map 0, beside the route
      {"--map 5 --pos -0.5,3", "not on map 5"},
      {"--party \"\"", "--party"},
      {"--input " + dir_.string(), "is a folder"},
      {"--store " + dir_.string(), "is a folder"},
      {"--dump-state " + dir_.string(), "is a folder"},
      {"--store \"\"", "--store needs a file"},
      {"--screenshot " + Path("s.png"), "--screenshot needs a window"},
  };
  for (const Case& c : cases) {
    auto r = Exec("--headless --new-game " + c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.mention), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST_F(Runner, HelpListsEveryOption) {
  // Help is run without --headless, so it must print and exit before a window matters.
  auto r = Exec("--help");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The last entry is no option but a phrase the help must contain about the time's step.
  for (const char* option :
       {"--headless", "--new-game", "--map", "--pos", "--time", "--day", "--party", "--movement",
        "--platform", "--seed", "--store", "--frames", "--dump-state", "--verbose", "--screenshot",
        "--input", "five-minute"}) {
    EXPECT_NE(r.output.find(option), std::string::npos) << option;
  }
}

TEST_F(Runner, MapNamesAreInfoLinesShownOnlyWhenVerbose) {
  auto quiet = Exec("--headless --new-game --map 1 --frames 2");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  // Exec merges the error stream into the output, so an exact empty string means the run printed
  // nothing on either stream.
  EXPECT_EQ(quiet.output, "");
  auto verbose = Exec("--headless --new-game --map 1 --frames 2 --verbose");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_NE(verbose.output.find("Route\n"), std::string::npos) << verbose.output;
}

TEST_F(Runner, AnErrorReachesBothTheConsoleAndTheDump) {
  // Any bytes that do not form a database will do; the run must survive them.
  WriteFile("bad.db", "this is not a database");
  auto r =
      Exec("--headless --frames 1 --store " + Path("bad.db") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;  // kept aside, a new store is started
  EXPECT_NE(r.output.find("error: store: "), std::string::npos) << r.output;
  auto log = Dump("d.json")["log"];
  // Exactly one entry, so the failure is neither lost nor reported twice.
  ASSERT_EQ(log.Size(), 1u);
  EXPECT_NE(log[0].AsString().find("not a readable database"), std::string::npos);
}

namespace {}  // namespace

TEST_F(Runner, WalkingInLongGrassStartsAWildBattle) {
  // Forty pairs of 32 frames take 1280 frames. With --frames 2000, at least 720 remain for an
  // encounter to open and reach the action menu.
  WriteFile("w.txt", GrassWalk(40));
  auto r = Exec(std::string("--headless ") + kInGrass + " --input " + Path("w.txt") +
                " --frames 2000 --dump-state " + Path("b.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("b.json");
  ASSERT_TRUE(d["battle"].IsObject()) << r.output;
  EXPECT_EQ(d["battle"]["state"].AsString(), "ActionSelection");
  EXPECT_FALSE(d["battle"]["isTrainerBattle"].AsBool());
  EXPECT_EQ(d["battle"]["player"]["species"].AsString(), "Nibbun");
  EXPECT_FALSE(d["battle"]["enemy"]["species"].AsString().empty());
  // The expected line is built from the dumped species, because the test does not fix which
  // monster appears.
  EXPECT_EQ(d["battle"]["messages"][0].AsString(),
            "A wild " + d["battle"]["enemy"]["species"].AsString() + " appeared");
  EXPECT_EQ(d["player"]["stepsSinceBattle"].AsInt(), 1);
}

TEST_F(Runner, TheFirstMoveAgentWinsTheWildBattleForExperience) {
  WriteFile("w.txt", GrassWalk(40));
  // The agent plays the battle in place of scripted keys, and the large frame count gives it time
  // to finish.
  auto r = Exec(std::string("--headless ") + kInGrass + " --battle-agent first --input " +
                Path("w.txt") + " --frames 6000 --dump-state " + Path("b.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("b.json");
  EXPECT_TRUE(d["battle"].IsNull());
  EXPECT_EQ(d["log"].Size(), 0u);
  // A null battle alone would also fit a walk that met nothing; experience shows that one was
  // fought.
  EXPECT_GT(d["party"][0]["exp"].AsInt(), 0);
  // The first move with PP was the one used.
  EXPECT_LT(d["party"][0]["moves"][0]["pp"].AsInt(), d["party"][0]["moves"][0]["maxPp"].AsInt());
}

// Start tired (the yawn shows at once), then walk until the energy runs out: the pass-out
// brings the player back with the energy restored.
TEST_F(Runner, LowEnergyYawnsThenPassesOut) {
  std::string script = "wait 30\ndump " + Path("yawn.json") + "\nwait 300\n";
  // The moment of passing out is not known in advance, so the state is dumped after each of the 22
  // rounds of 320 frames and searched below.
  for (int i = 0; i < 22; ++i)
    script += "hold D 160\nhold A 160\ndump " + Path("walk" + std::to_string(i) + ".json") + "\n";
  WriteFile("walk.txt", script);
  auto r = Exec("--headless --new-game --energy 5 --input " + Path("walk.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto yawn = Dump("yawn.json");
  EXPECT_EQ(yawn["gameState"].AsString(), "Dialog");
  EXPECT_TRUE(yawn["player"]["isTired"].AsBool());
  float lowest = 100;
  bool restored = false;
  for (int i = 0; i < 22; ++i) {
    const float e = Dump("walk" + std::to_string(i) + ".json")["player"]["energy"].AsFloat();
    // The lowest value is updated after this check, so full energy counts only if an earlier dump
    // was at 1 or less. With 3, 0.5, 100 the third dump sets restored; with 100 first and 0.5
    // later nothing does.
    if (lowest <= 1 && e >= 99) restored = true;
    lowest = std::min(lowest, e);
  }
  EXPECT_LE(lowest, 1.f);
  EXPECT_TRUE(restored);
  EXPECT_EQ(Dump("out.json")["log"].Size(), 0u);
}

// Into the house from the yard, to the bed, a full day's sleep.
TEST_F(Runner, ABedSleepsAFullDay) {
  // The path depends on the yard and house layout and on walking speed, so a change to either can
  // make it miss the door or the bed. The menu is dumped before any of its keys are pressed.
  WriteFile("bed.txt",
            "hold D 6\nhold W 40\nwait 60\nhold W 32\nwait 30\nhold A 28\ntap Space\nwait 150\n"
            "dump " +
                Path("menu.json") +
                "\ntap Left\nwait 2\ntap Return\nwait 2\ntap Right\nwait 2\n"
                "tap Return\nwait 600\n");
  auto r = Exec("--headless --new-game --time 21:00 --energy 40 --input " + Path("bed.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto menu = Dump("menu.json");
  EXPECT_EQ(menu["map"].AsInt(), 5);
  EXPECT_TRUE(menu["sleepMenu"]["open"].AsBool());
  EXPECT_EQ(menu["sleepMenu"]["alarmText"].AsString(), "22:00");
  // The house is already the spawn map while the menu is open, before the player has slept.
  EXPECT_EQ(menu["spawn"]["map"].AsInt(), 5);
  auto out = Dump("out.json");
  // The night started on day 1 with energy 40, so day 2 and 100 can only come from the sleep.
  EXPECT_EQ(out["clock"]["day"].AsInt(), 2);
  EXPECT_FLOAT_EQ(out["player"]["energy"].AsFloat(), 100);
  EXPECT_FALSE(out["sleepMenu"]["open"].AsBool());
  EXPECT_EQ(out["log"].Size(), 0u);
}

namespace {

// Faces the route's potion from the tile below it, takes it, and reads the found text away.
std::string TakeRoutePotion(const std::string& midDump) {
  // The dump sits between the second and third Space, while a message that needs dismissing is
  // still there to be read.
  return "wait 2\nhold W 4\nwait 10\ntap Space\nwait 90\ntap Space\nwait 10\ndump " + midDump +
         "\ntap Space\nwait 5\n";
}

// Looks an item up by code and returns its first slot's quantity, or 0 when the bag has none.
int Held(const engine::DataNode& dump, const std::string& code) {
  const engine::DataNode bag = dump["bag"];
  for (size_t i = 0; i < bag.Size(); ++i) {
    if (bag[i]["code"].AsString() == code) return bag[i]["qty"].AsInt();
  }
  return 0;
}

}  // namespace

TEST_F(Runner, BagOptionFillsTheBagAfterTheStartingTools) {
  // The six starting tools take positions 0 to 5. The potion's code and name then merge into
  // position 6 with 3 + 2 = 5, and a0 takes position 7, which makes eight slots.
  RunResult r =
      Exec("--headless --new-game --bag p0:3,Tonic:2,a0:10 --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode d = Dump("d.json");
  EXPECT_EQ(Held(d, "t0"), 1);
  EXPECT_EQ(Held(d, "p0"), 5);  // a name and a code of one item share its slot
  EXPECT_EQ(Held(d, "a0"), 10);
  const engine::DataNode bag = d["bag"];
  ASSERT_EQ(bag.Size(), 8u);
  EXPECT_EQ(bag[6]["name"].AsString(), "Tonic");
  EXPECT_EQ(bag[6]["pos"].AsInt(), 6);
  EXPECT_EQ(d["hotBar"]["selected"].AsInt(), -1);
  EXPECT_EQ(d["hotBar"]["slots"][0]["code"].AsString(), "t0");
}

TEST_F(Runner, BagOptionRefusesWhatNamesNothing) {
  // In order: an unknown code, a missing quantity, a quantity of zero, one that is no number, and
  // an unknown name.
  for (const char* bad : {"zz:1", "p0", "p0:0", "p0:x", "Nothing:2"}) {
    RunResult r = Exec(std::string("--headless --new-game --bag ") + bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.output.find("--bag"), std::string::npos) << r.output;
  }
}

TEST_F(Runner, TakingTheRoutePotionPutsItInTheBagOnce) {
  // After the potion is taken the script tries the same spot again; a pickup still lying there
  // would raise the count to 2.
  WriteFile("take.txt", TakeRoutePotion(Path("mid.json")) + "hold W 4\ntap Space\nwait 60\n");
  RunResult r = Exec("--headless --new-game --map 1 --pos 100.5,20.5 --input " + Path("take.txt") +
                     " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Held(Dump("d.json"), "p0"), 1);
  EXPECT_EQ(Dump("d.json")["gameState"].AsString(), "FreeRoam");
}

TEST_F(Runner, AFullBagLeavesThePickupLying) {
  std::string fill;
  // Builds "a0:1,a1:1" and so on up to a13, with no comma before the first. These 14 items and the
  // six starting tools fill 20 slots, leaving none for the potion.
  for (int i = 0; i < 14; ++i) fill += (i ? ",a" : "a") + std::to_string(i) + ":1";
  WriteFile("take.txt", TakeRoutePotion(Path("mid.json")));
  RunResult r = Exec("--headless --new-game --map 1 --pos 100.5,20.5 --bag " + fill + " --input " +
                     Path("take.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::DataNode mid = Dump("mid.json");
  // The potion must be absent and the refusal must be the one message waiting.
  EXPECT_EQ(Held(mid, "p0"), 0);
  ASSERT_EQ(mid["messages"].Size(), 1u);
  EXPECT_EQ(mid["messages"][0].AsString(), "You have no room for more items.");
}

// A game played, closed and continued in a second run of the executable on the same store
// comes back where it was left: the map, the position, the clock and the party.
TEST_F(Runner, ClosedGameContinuesInTheNextRun) {
  // The frames before close add up to 30 + 20 + 10 = 60. The wait after it must not run, which the
  // frame check below confirms.
  WriteFile("walk.txt", "hold D 30\nhold W 20\nwait 10\nclose\nwait 100\n");
  const std::string store = "--store " + Path("save.db");
  // The time, day, party, bag and energy all differ from a plain new game, so a second run that
  // merely started afresh would not match.
  auto first = Exec("--headless " + store + " --new-game --time 21:35 --day 36 --party tindle:7 " +
                    "--bag p0:3 --energy 62 --input " + Path("walk.txt") + " --dump-state " +
                    Path("a.json"));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Only the store links the two runs: no start option is repeated, and a single frame leaves the
  // loaded state little time to change.
  auto second =
      Exec("--headless " + store + " --continue --frames 1 --dump-state " + Path("b.json"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  auto a = Dump("a.json"), b = Dump("b.json");
  EXPECT_EQ(a["frame"].AsInt(), 60) << "close ends the run";
  EXPECT_EQ(b["log"].Size(), 0u) << second.output;
  EXPECT_EQ(b["map"].AsInt(), a["map"].AsInt());
  // If the walk had failed, both dumps would show the spawn point and the position checks below
  // would prove nothing.
  EXPECT_NE(a["player"]["x"].AsFloat(), 44.5f) << "the walk went nowhere";
  EXPECT_FLOAT_EQ(b["player"]["x"].AsFloat(), a["player"]["x"].AsFloat());
  EXPECT_FLOAT_EQ(b["player"]["y"].AsFloat(), a["player"]["y"].AsFloat());
  for (const char* field : {"day", "hour", "minute", "year"})
    EXPECT_EQ(b["clock"][field].AsInt(), a["clock"][field].AsInt()) << field;
  EXPECT_EQ(b["clock"]["hour"].AsInt(), 21);
  EXPECT_EQ(b["clock"]["minute"].AsInt(), 35);
  ASSERT_EQ(b["party"].Size(), 1u);
  for (const char* field : {"species", "name", "status"})
    EXPECT_EQ(b["party"][0][field].AsString(), a["party"][0][field].AsString()) << field;
  for (const char* field : {"level", "hp", "maxHp", "exp"})
    EXPECT_EQ(b["party"][0][field].AsInt(), a["party"][0][field].AsInt()) << field;
  // The bag (six tools and the potions) and the energy, whole numbers as the save keeps it.
  ASSERT_EQ(b["bag"].Size(), a["bag"].Size());
  EXPECT_EQ(a["bag"].Size(), 7u);
  for (size_t i = 0; i < a["bag"].Size(); ++i) {
    EXPECT_EQ(b["bag"][i]["code"].AsString(), a["bag"][i]["code"].AsString()) << i;
    EXPECT_EQ(b["bag"][i]["qty"].AsInt(), a["bag"][i]["qty"].AsInt()) << i;
  }
  EXPECT_EQ(b["hotBar"]["selected"].AsInt(), a["hotBar"]["selected"].AsInt());
  // The fraction is cut off before comparing, not rounded: 61.8 in the first run is expected back
  // as 61.
  EXPECT_FLOAT_EQ(b["player"]["energy"].AsFloat(),
                  static_cast<float>(static_cast<int>(a["player"]["energy"].AsFloat())));
}

TEST_F(Runner, ContinueWithoutASaveOrWithADamagedOneIsRefused) {
  // This store has never been played on, so there is nothing to continue.
  auto none = Exec("--headless --store " + Path("empty.db") + " --continue");
  EXPECT_EQ(none.exitCode, 2) << none.output;
  EXPECT_NE(none.output.find("no saved game"), std::string::npos) << none.output;

  const std::string store = "--store " + Path("save.db");
  // A short run is enough to leave a saved game and its key file, which the next step overwrites.
  ASSERT_EQ(Exec("--headless " + store + " --new-game --frames 5").exitCode, 0);
  // Another key file: no value opens, so the store is refused before anything reads it.
  WriteFile("save.db.key", std::string(32, 'x'));
  auto damaged = Exec("--headless " + store + " --continue");
  EXPECT_EQ(damaged.exitCode, 2) << damaged.output;
  EXPECT_NE(damaged.output.find("opens none of the saved entries"), std::string::npos)
      << damaged.output;
}

TEST_F(Runner, PauseSavesAndTheRunGoesOn) {
  WriteFile("pause.txt", "hold D 20\npause\nhold D 20\n");
  const std::string store = "--store " + Path("save.db");
  auto r = Exec("--headless " + store + " --new-game --input " + Path("pause.txt") +
                " --dump-state " + Path("a.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Pausing takes no frame of its own, so the count is 20 + 20 = 40.
  EXPECT_EQ(Dump("a.json")["frame"].AsInt(), 40);
  auto b = Exec("--headless " + store + " --continue --frames 1 --dump-state " + Path("b.json"));
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // The second stretch of walking came after the save. The continued game must therefore stand
  // further left than the first run ended, which also shows that reaching the end of the script
  // did not save again.
  EXPECT_LT(Dump("b.json")["player"]["x"].AsFloat(), Dump("a.json")["player"]["x"].AsFloat())
      << "the pause saved the position half way";
}

// With no tester's option the game opens on the splash, then the title; a key skips the
// splash. A tester's start goes straight into the game, with no title.
TEST_F(Runner, WithoutOptionsTheGameOpensOnTheSplashThenTheTitle) {
  WriteFile("skip.txt", "wait 30\ntap Space\nwait 150\n");
  // The first two cases differ only in length: 30 frames still show the splash, while 540, nine
  // seconds, let it run out by itself. The third skips it with a key, and the last bypasses both
  // screens.
  struct Case {
    const char* args;
    const char* screen;  // "" for no title section
  } cases[] = {
      {"--frames 30", "splash"},
      {"--frames 540", "title"},
      {"--input skip.txt", "title"},
      {"--new-game --frames 30", ""},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    // The table holds only a marker, as the script's real path depends on the test's temporary
    // folder.
    if (args.find("skip.txt") != std::string::npos) args = "--input " + Path("skip.txt");
    auto r = Exec("--headless " + args + " --dump-state " + Path("t.json"));
    ASSERT_EQ(r.exitCode, 0) << c.args << "\n" << r.output;
    auto d = Dump("t.json");
    if (*c.screen) {
      EXPECT_EQ(d["title"]["screen"].AsString(), c.screen) << c.args;
      EXPECT_EQ(d["clock"]["hour"].AsInt(), 6) << "the clock waits for a game";
    } else {
      // The section must be missing altogether, not present with an empty screen name.
      EXPECT_FALSE(d.Has("title")) << c.args;
    }
  }
}

TEST_F(Runner, ARouteTrainerSpotsThePlayerAndTheAgentEndsItsBattle) {
  // The approach and the six presses take 70 + 120 + 6 * 41 = 436 frames, by which time the battle
  // must have opened. The rest of the run is for the agent to finish it.
  WriteFile("t.txt", IntoTheRouteTrainersView() + "dump " + Path("mid.json") + "\nwait 3000\n");
  auto r =
      Exec(std::string("--headless ") + kBeforeRouteTrainer + " --battle-agent first --input " +
           Path("t.txt") + " --frames 6000 --dump-state " + Path("end.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto mid = Dump("mid.json");
  ASSERT_TRUE(mid["battle"].IsObject()) << r.output;
  EXPECT_TRUE(mid["battle"]["isTrainerBattle"].AsBool());
  EXPECT_EQ(mid["battle"]["messages"][0].AsString(), "Walker Odie wants to battle!");
  auto end = Dump("end.json");
  EXPECT_TRUE(end["battle"].IsNull());
  EXPECT_EQ(end["gameState"].AsString(), "FreeRoam");
  // Experience above 0 shows that the battle was really fought and not just left.
  EXPECT_GT(end["party"][0]["exp"].AsInt(), 0);
  EXPECT_EQ(end["log"].Size(), 0u);
}

// Indoors the map's music sits 10 dB under the setting; the dump says what plays and where.
TEST_F(Runner, TheAudioSectionShowsTheMusicIndoorsAndOut) {
  auto out = Exec("--headless --new-game --map 5 --frames 200 --dump-state " + Path("in.json"));
  ASSERT_EQ(out.exitCode, 0) << out.output;
  auto in = Dump("in.json")["audio"];
  EXPECT_TRUE(in["indoors"].AsBool());
  EXPECT_FALSE(in["music"].IsNull());
  EXPECT_FLOAT_EQ(in["musicDb"].AsFloat(), -10);
  // Noon is set explicitly so that the night check does not depend on the starting hour, and
  // without --map the player starts outdoors.
  out = Exec("--headless --new-game --time 12:00 --frames 200 --dump-state " + Path("out.json"));
  ASSERT_EQ(out.exitCode, 0) << out.output;
  auto outside = Dump("out.json")["audio"];
  EXPECT_FALSE(outside["indoors"].AsBool());
  EXPECT_FALSE(outside["night"].AsBool());
  EXPECT_FLOAT_EQ(outside["musicDb"].AsFloat(), 0);
}
