#include <string>

#include "app/RunnerFixture.h"

namespace {

// Its own suite name: the runner fixture lives in an unnamed namespace per build batch.
class CampFireRunner : public Runner {};

// Below the north fields' camp fire, facing it; the question's text typed out, then the
// choice picked by moving down to it.
constexpr const char* kAtTheFire = "--headless --map 4 --pos 25.5,125.5 --time 14:00";

std::string AskAndChoose(int downs) {
  std::string s = "wait 10\ntap Up\nwait 20\ntap Space\nwait 60\ntap Space\nwait 20\n";
  for (int i = 0; i < downs; ++i) s += "tap Down\nwait 5\n";
  return s + "tap Space\n";
}

constexpr int kNap = 1;
constexpr int kExtinguish = 2;

// Napping holds the world in Dialog; the first clock tick puts the player to sleep beside the
// fire, and either the use button or Back gets the player up into free roam.
TEST_F(CampFireRunner, ANapAtTheCampFireSleepsUntilThePlayerGetsUp) {
  struct Case {
    const char* name;
    const char* getUp;
  };
  const Case cases[] = {{"use", "tap Space\n"}, {"back", "tap Escape\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("nap.txt", AskAndChoose(kNap) + "wait 150\ndump " + Path("lying.json") +
                             "\nwait 400\ndump " + Path("asleep.json") + "\n" + c.getUp +
                             "wait 90\n");
    auto r = Exec(std::string(kAtTheFire) + " --input " + Path("nap.txt") + " --dump-state " +
                  Path("out.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto lying = Dump("lying.json");
    EXPECT_EQ(lying["gameState"].AsString(), "Dialog");
    ASSERT_EQ(lying["campFires"].Size(), 1u);
    EXPECT_TRUE(lying["campFires"][0]["napping"].AsBool());
    // Facing the fire from below, the player lay down one step back from it.
    EXPECT_FLOAT_EQ(lying["player"]["y"].AsFloat(), 124.5f);
    EXPECT_TRUE(Dump("asleep.json")["player"]["isAsleep"].AsBool());
    auto out = Dump("out.json");
    EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
    EXPECT_FALSE(out["player"]["isAsleep"].AsBool());
    EXPECT_FALSE(out["campFires"][0]["napping"].AsBool());
  }
}

// Putting the fire out takes it away: using the place again asks nothing.
TEST_F(CampFireRunner, AnExtinguishedCampFireIsGone) {
  WriteFile("out.txt", AskAndChoose(kExtinguish) + "wait 10\ndump " + Path("water.json") +
                           "\nwait 60\ntap Space\nwait 60\n");
  auto r = Exec(std::string(kAtTheFire) + " --input " + Path("out.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Dump("water.json")["campFires"].Size(), 1u);
  auto out = Dump("out.json");
  EXPECT_EQ(out["campFires"].Size(), 0u);
  EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
  EXPECT_FALSE(out["dialog"]["open"].AsBool());
}

}  // namespace
