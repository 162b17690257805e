// Fishing with a gamepad alone and with touch alone (the phone's layout): face the pond, cast,
// choose the worm on the bait list, reel in short pulls with rests between, land the fish.
#include <string>

#include "app/RunnerFixture.h"

namespace fishinginput {

// Its own suite name: the runner fixture lives in an unnamed namespace per build batch.
class FishingInputRunner : public Runner {};

// The route pond's west shore at noon, the rod in hand; seed 3 hooks a minnow.
constexpr const char* kShore =
    "--headless --new-game --map 1 --pos 79.5,23.5 --hotbar 5 --time 12:00 --seed 3 "
    "--bag Worm:3 ";
// The float lands and the fish bites well inside this wait.
constexpr int kUntilTheBite = 330;
// Six frames of pull and fourteen of rest: a burst of the fish raises the strain less than a
// rest lets it fall, so the line holds, and the rests bring the fish in.
constexpr int kPulls = 150;

// Right to face the water, South to cast; the worm (below the six tools) picked, right along
// its row to Select. South pulls while held. The pulls after the landing cast again, so East
// closes that second bait list with nothing chosen.
std::string FishByPad() {
  return Pad("DPadRight", 10) + Pad("South", 20) + Pad("DPadDown") + Pad("South") +
         Repeat(6, Pad("DPadRight", 4)) + Pad("South") + "wait " + std::to_string(kUntilTheBite) +
         "\n" + Repeat(kPulls, "pad-press South\nwait 6\npad-release South\nwait 14\n") +
         Pad("East", 60);
}

// The on-screen d-pad's right arrow, the use button, the worm's slot and Select; the pull
// button stands at the right edge for a sideways cast (nothing is there once it is gone).
std::string FishByTouch() {
  return Tap(46, 147) + Tap(300, 160, 20) + Tap(27, 57, 5) + Tap(198, 110, 5) + "wait " +
         std::to_string(kUntilTheBite) + "\n" +
         Repeat(kPulls, "pointer 296 90 down\nwait 6\npointer 296 90 up\nwait 14\n") + "wait 60\n";
}

int Held(const engine::DataNode& dump, const std::string& name) {
  for (size_t k = 0; k < dump["bag"].Size(); ++k)
    if (dump["bag"][k]["name"].AsString() == name) return dump["bag"][k]["qty"].AsInt();
  return 0;
}

TEST_F(FishingInputRunner, AMinnowIsLandedByPadAndByTouch) {
  struct Case {
    const char* name;
    const char* platform;
    std::string script;
  };
  const Case cases[] = {{"pad", "pc", FishByPad()}, {"touch", "mobile", FishByTouch()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("fish.txt", c.script);
    auto r = Exec(std::string(kShore) + "--platform " + c.platform + " --input " +
                  Path("fish.txt") + " --dump-state " + Path("out.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto out = Dump("out.json");
    EXPECT_EQ(Held(out, "Minnow"), 1);
    EXPECT_EQ(Held(out, "Worm"), 2);
    // The cast, the reel and a small fish.
    EXPECT_EQ(out["skills"][0]["exp"].AsInt(), 1 + 2 + 1);
    EXPECT_TRUE(out["fishing"].IsNull());
    EXPECT_EQ(out["gameState"].AsString(), "FreeRoam");
    EXPECT_EQ(out["player"]["x"].AsFloat(), 79.5f);
    EXPECT_EQ(out["player"]["y"].AsFloat(), 23.5f);
  }
}

}  // namespace fishinginput
