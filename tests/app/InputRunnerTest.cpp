#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

// The script commands that type text, press pad buttons and push the stick, and the options
// that fill the storage cloud and pick the hot-bar place, as a tester uses them.
namespace {

// Steps inside the route's west long grass until a wild battle has started.
std::string GrassWalkToABattle() {
  return GrassWalk(40) + "wait 60\n";
}

// The Bag action, then the card below the six tools thrown with a click on the use button.
constexpr const char* kThrowACard =
    "tap Up\nwait 2\ntap Left\nwait 2\ntap Right\nwait 2\naction Submit\nwait 30\n"
    "tap Down\nwait 2\naction Submit\nwait 10\n"
    "pointer 198 111 down\nwait 1\npointer 198 111 up\nwait 600\n";

}  // namespace

TEST_F(Runner, TheTitlesNameFieldTakesTypedText) {
  // The splash skipped, New Game, the name typed, and Return for Start.
  WriteFile("s.txt",
            "wait 5\ntap Space\nwait 90\ntap Return\nwait 60\ntext \"Kai\"\nwait 1\n"
            "tap Return\nwait 120\n");
  auto r = Exec("--headless --input " + Path("s.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("d.json");
  EXPECT_FALSE(d["title"].IsObject()) << "still on the title";
  EXPECT_EQ(d["player"]["name"].AsString(), "Kai");
  EXPECT_EQ(d["player"]["hero"].AsInt(), 0);
  EXPECT_EQ(d["log"].Size(), 0u);
}

TEST_F(Runner, PadStartOpensTheWatchAndEastClosesIt) {
  WriteFile("s.txt",
            "wait 10\npad Start\nwait 10\ndump " + Path("open.json") + "\npad East\nwait 10\n");
  auto r =
      Exec("--headless --new-game --input " + Path("s.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Dump("open.json")["gameWindow"]["topMenu"].AsBool());
  EXPECT_FALSE(Dump("d.json")["gameWindow"]["topMenu"].AsBool());
}

TEST_F(Runner, TheStickWalksThePlayerInFreeMovement) {
  WriteFile("s.txt", "wait 10\nstick 1 0\nwait 30\nstick 0 0\nwait 5\n");
  auto r = Exec("--headless --new-game --movement free --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto player = Dump("d.json")["player"];
  EXPECT_GT(player["x"].AsFloat(), 44.5f + 1.f);
  EXPECT_FLOAT_EQ(player["y"].AsFloat(), 14.5f);
}

// Seed 5 catches the first monster met there with the first card.
TEST_F(Runner, ACatchsNamingQuestionTakesTypedText) {
  WriteFile("s.txt", GrassWalkToABattle() + kThrowACard + "text \"Bolt\"\nwait 1\ntap Return\n" +
                         "wait 300\n");
  auto r = Exec(
      "--headless --new-game --seed 5 --party Nibbun:10 --map 1 --pos 73.5,19.5 "
      "--bag \"Catch Card:3\" --input " +
      Path("s.txt") + " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("d.json");
  ASSERT_EQ(d["party"].Size(), 2u) << "nothing was caught";
  EXPECT_EQ(d["party"][1]["nickname"].AsString(), "Bolt");
  EXPECT_TRUE(d["battle"].IsNull());
  EXPECT_EQ(d["log"].Size(), 0u);
}

TEST_F(Runner, StorageOptionFillsTheCloud) {
  auto r = Exec("--headless --storage Tindle:5,Nibbun:3 --frames 1 --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto d = Dump("d.json");
  ASSERT_EQ(d["storage"].Size(), 2u);
  EXPECT_EQ(d["storage"][0]["species"].AsString(), "Tindle");
  EXPECT_EQ(d["storage"][1]["level"].AsInt(), 3);
  EXPECT_EQ(d["party"].Size(), 0u);
  // The cloud has no party's limit of six.
  r = Exec(
      "--headless --storage Tindle:1,Tindle:2,Tindle:3,Tindle:4,Tindle:5,Tindle:6,Tindle:7 "
      "--frames 1 --dump-state " +
      Path("seven.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("seven.json")["storage"].Size(), 7u);
}

// The new game's six tools sit on places 0 to 5; key 1 picks place 0.
TEST_F(Runner, HotBarPlacesFollowTheOptionTheDigitKeysAndTheShoulders) {
  struct Case {
    const char* options;
    const char* script;
    int selected;
  } cases[] = {
      {"--hotbar 3", "wait 1\n", 3},
      {"", "wait 5\ntap 2\nwait 2\n", 1},
      {"", "wait 5\ntap 6\nwait 2\ntap 6\nwait 2\n", -1},  // the place in hand again: empty hand
      {"--hotbar 3", "wait 5\npad RightShoulder\nwait 2\n", 4},
      {"--hotbar 0", "wait 5\npad LeftShoulder\nwait 2\n", 5},          // round to the last tool
      {"--hotbar 3", "wait 5\npad Start\nwait 5\ntap 1\nwait 2\n", 3},  // not over the watch
  };
  for (const Case& c : cases) {
    WriteFile("s.txt", c.script);
    auto r = Exec(std::string("--headless --new-game ") + c.options + " --input " + Path("s.txt") +
                  " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << c.options << "\n" << r.output;
    EXPECT_EQ(Dump("d.json")["hotBar"]["selected"].AsInt(), c.selected) << c.options << "\n"
                                                                        << c.script;
  }
}

TEST_F(Runner, BadPadTextAndHotBarInputIsRefused) {
  struct Case {
    const char* script;  // null: no script
    const char* options;
    const char* message;
  } cases[] = {
      {"wait 1\npad Select\n", "", "s.txt:2: unknown pad button \"Select\""},
      {"text Kai\n", "", "s.txt:1: expected \"text \"STRING\"\""},
      {"stick 2\n", "", "s.txt:1: expected \"stick X Y\""},
      {nullptr, "--hotbar 8", "--hotbar needs a place from 0 to 7"},
      {nullptr, "--storage Nobody:3", "--storage: 'Nobody:3'"},
  };
  for (const Case& c : cases) {
    std::string args = std::string("--headless ") + c.options;
    if (c.script) {
      WriteFile("s.txt", c.script);
      args += " --input " + Path("s.txt");
    }
    auto r = Exec(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << args << "\n" << r.output;
  }
}

// A headless watch lays out its square screen as the window does: the menu button is where
// a script finds it in the watch's window (128 pointer units across), not on a 16:9 screen.
TEST_F(Runner, AHeadlessWatchHasTheWindowsSquareScreen) {
  WriteFile("s.txt", "wait 10\npointer 23 38 down\nwait 2\npointer 23 38 up\nwait 10\n");
  auto r = Exec("--headless --new-game --platform watch --input " + Path("s.txt") +
                " --dump-state " + Path("d.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Dump("d.json")["gameWindow"]["topMenu"].AsBool());
}
