// The Healing Hall's heal station with the game as the executable sets it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/party/ZephletParty.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/Zephlet.h"
#include "testkit/Harness.h"

namespace {

constexpr int kHealSound = 11;  // "heal" in data/sounds.json

// Inside the Healing Hall at 10:00, just below the station, with a party of two.
struct HallRun : apptest::GameRun {
  HallRun()
      : GameRun([](app::Options& o) {
          o.map = 10;
          o.pos = engine::Vec2{265.5f, 5.5f};
          o.time = "10:00";
          o.party = "Nibbun:8,Sproutle:8";
        }) {}
  void Press(engine::Key key, int frames = 60) { GameRun::Press(key, frames); }
};

// Yes (the first answer) heals every member with the heal sound and says so; No (one down)
// leaves the party hurt and silent. Either way the hall is back in free roam.
TEST(HealStation, YesHealsThePartyWithTheHealSoundAndNoLeavesItHurt) {
  struct Case {
    const char* name;
    int downs;
    bool healed;
    int closes;  // presses that close the closing line
  };
  const Case cases[] = {{"yes", 0, true, 1}, {"no", 1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HallRun run;
    ASSERT_TRUE(run.started);
    for (game::Zephlet& m : run.party().Zephlets) m.SetHP(1);
    run.Press(engine::Key::W, 10);
    run.Press(engine::Key::Space);  // the question typed out
    run.Press(engine::Key::Space, 20);
    for (int i = 0; i < c.downs; ++i) run.Press(engine::Key::S, 5);
    run.Press(engine::Key::Space, 150);  // the answer, the lights and the heal
    for (int i = 0; i < c.closes; ++i) run.Press(engine::Key::Space);
    for (const game::Zephlet& m : run.party().Zephlets) EXPECT_EQ(m.HP(), c.healed ? m.MaxHP() : 1);
    const bool played =
        std::find(run.sounds.begin(), run.sounds.end(), kHealSound) != run.sounds.end();
    EXPECT_EQ(played, c.healed);
    EXPECT_EQ(run.setup->controller()->state(), game::GameState::FreeRoam);
  }
}

}  // namespace
