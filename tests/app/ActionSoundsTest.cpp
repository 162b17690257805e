#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "game/core/GameController.h"
#include "game/farm/Buildable.h"
#include "game/farm/FarmPlot.h"
#include "game/quests/QuestBook.h"
#include "game/skills/FishingGame.h"
#include "game/ui/OutputWindow.h"
#include "testkit/Harness.h"

namespace {

using engine::Key;

// Where a run starts and what it holds, as the runner's --map, --pos, --bag, --crops and
// --quests give them.
struct Start {
  int map;
  engine::Vec2 pos;
  std::string bag;
  std::string crops;
  std::string quests;
  void (*more)(app::Options&) = nullptr;  // anything else the action needs
};

// On the route pond's west shore at noon with the rod in hand and the reeling agent.
void ReelAtThePond(app::Options& o) {
  o.hotBar = 5;
  o.time = "12:00";
  o.seed = 3;
  o.seedGiven = true;
  o.fishingAgent = "reel";
}

// A new game from that start, with the sounds of the audio hook recorded.
struct SoundRun : apptest::GameRun {
  explicit SoundRun(const Start& start)
      : GameRun([&start](app::Options& o) {
          o.map = start.map;
          o.pos = start.pos;
          o.bag = start.bag;
          o.crops = start.crops;
          o.quests = start.quests;
          if (start.more) start.more(o);
        }) {}
};

struct Action {
  const char* name;
  Start start;
  std::function<void(SoundRun&)> play;
  int sound;
};

// Faces the water, casts, and lets the agent reel the fish in.
void CastAndReel(SoundRun& r) {
  r.Press(Key::D, 10);
  r.Press(Key::Space, 2500);
}

class ActionSounds : public testing::TestWithParam<Action> {};

// Each action of the farm, the quests, the notices and fishing plays its own sound, once.
TEST_P(ActionSounds, TheActionPlaysItsSoundOnce) {
  SoundRun run(GetParam().start);
  ASSERT_TRUE(run.started);
  ASSERT_FALSE(run.Heard(GetParam().sound)) << "before the action";
  GetParam().play(run);
  EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), GetParam().sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionSounds,
    testing::Values(
        // Hot-bar places of a new game: 5 the shovel; --bag puts its first item on 7.
        Action{"planting",
               {3, {30.5f, 45.5f}, "s0:2", "", ""},
               [](SoundRun& r) {
                 r.Press(Key::Digit5, 3);
                 r.Press(Key::Space, 90);
                 r.Press(Key::Digit7, 3);
                 r.Press(Key::Space, 90);
               },
               game::FarmPlot::kPlantSound},
        Action{"harvesting",
               {3, {30.5f, 45.5f}, "", "0!0!3!30!44", ""},
               [](SoundRun& r) { r.Press(Key::Space, 120); },
               game::FarmPlot::kHarvestSound},
        Action{"building",
               {3, {30.5f, 45.5f}, "b0:5", "", ""},
               [](SoundRun& r) {
                 r.Press(Key::Digit7, 3);
                 r.Press(Key::Space, 30);
               },
               game::Buildable::kPlaceSound},
        // At the town board of the first quest (five wood for two bread), already started.
        Action{"quest_done",
               {2, {133.5f, 15.5f}, "a0:7", "", "1"},
               [](SoundRun& r) {
                 r.Press(Key::W, 10);
                 r.Press(Key::Space, 150);
               },
               game::QuestBook::kDoneSound},
        Action{"notice",
               {2, {133.5f, 15.5f}, "", "", ""},
               [](SoundRun& r) {
                 r.setup->controller()->hooks.ui.localMessage("Game saved");
                 r.h.Step(2);
               },
               game::OutputWindow::kNoticeSound},
        Action{"fishing_cast",
               {1, {79.5f, 23.5f}, "Worm:3", "", "", ReelAtThePond},
               CastAndReel,
               game::FishingGame::kCastSound},
        Action{"fishing_bite",
               {1, {79.5f, 23.5f}, "Worm:3", "", "", ReelAtThePond},
               CastAndReel,
               game::FishingGame::kBiteSound},
        Action{"fishing_land",
               {1, {79.5f, 23.5f}, "Worm:3", "", "", ReelAtThePond},
               CastAndReel,
               game::FishingGame::kLandSound}),
    [](const testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

}  // namespace
