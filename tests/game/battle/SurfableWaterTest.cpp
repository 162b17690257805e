/*
 * Checks when surfable water starts a wild battle, which monster it picks and when it offers
 * itself to the player. The random numbers are scripted in the order the water draws them, and an
 * empty script afterwards proves that no draw was skipped. Battles are not fought: the
 * controller's hook is replaced by one that records the request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/SurfableWater.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletBase.h"
#include "testkit/Harness.h"

namespace {

// Two empty species that are told apart by address alone.
game::ZephletBase kFirst, kSecond;

// A water with rows of the given weights (the first row kFirst, the rest kSecond), its draws
// scripted, and a player able to fight; the battle it asks for is recorded.
class WaterFixture : public ::testing::Test {
 protected:
  // The harness takes ownership of the generator, and random_ keeps a plain pointer for scripting
  // it. random_ must be declared before h, because h is initialised from it.
  WaterFixture()
      : random_(new engine::ScriptedRandom),
        h(std::unique_ptr<engine::Random>(random_)),
        gc(game::CreateGameCore(h.engine())) {
    game::SetUpNewGameCore(gc);
    gc.hooks.battle.startWildBattle = [this](const game::ZephletBase* s, int level,
                                             game::BattleTrigger t) {
      started.push_back({s, level, t});
    };
    engine::GameObject& p = h.engine().CreateObject("Player");
    p.AddComponent<game::CharacterAnimator>();
    p.AddComponent<game::Character>();
    player = &p.AddComponent<game::PlayerController>();
    // Set by hand, as there is no real party here to be asked.
    player->partyHasHealthyMon = [] { return true; };
  }

  game::SurfableWater& Water(std::vector<int> weights) {
    engine::GameObject& o = h.engine().CreateObject("Water");
    game::SurfableWater& w = o.AddComponent<game::SurfableWater>();
    bool first = true;
    for (int weight : weights) {
      // The weight becomes the row's share of the numbers 1 to 100. Weights 60 and 40 cover 1 to
      // 60 and 61 to 100.
      w.wildWaterMons.rows.push_back({first ? &kFirst : &kSecond, 4, 0, weight, 0, 0});
      first = false;
    }
    // Has to follow the last row, since the ranges are worked out from the weights of all rows.
    w.wildWaterMons.ComputeRanges();
    return w;
  }
  engine::ScriptedRandom& script() { return *random_; }

  struct Started {
    const game::ZephletBase* species;
    int level;
    game::BattleTrigger trigger;
  };
  engine::ScriptedRandom* random_;
  testkit::Harness h;
  game::GameController& gc;
  game::PlayerController* player = nullptr;
  std::vector<Started> started;
};

TEST_F(WaterFixture, DrawsFromOneToAHundredFallingBackWhereNoRowCovers) {
  struct Case {
    std::vector<int> weights;
    int draw;
    int fallback;  // the uniform row drawn after an uncovered draw, -1 none
    const game::ZephletBase* species;
  };
  // Weights 50 and 40 cover only 1 to 90. A draw of 90 still hits the second row, but 91 hits
  // none, so a second, uniform draw picks the row by index: 0 gives kFirst and 1 gives kSecond.
  const Case cases[] = {
      {{60, 40}, 1, -1, &kFirst},    {{60, 40}, 60, -1, &kFirst},  {{60, 40}, 61, -1, &kSecond},
      {{60, 40}, 100, -1, &kSecond}, {{50, 40}, 90, -1, &kSecond}, {{50, 40}, 91, 0, &kFirst},
      {{50, 40}, 100, 1, &kSecond},  {{}, 0, -1, nullptr},  // empty: nothing is drawn at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weights.size()) + " rows, draw " + std::to_string(c.draw));
    game::SurfableWater& w = Water(c.weights);
    // Scripts only the draws that the case expects, in their order.
    if (!c.weights.empty()) script().Int(c.draw);
    if (c.fallback >= 0) script().Int(c.fallback);
    const game::WildPick pick = w.GetRandomWildMon();
    EXPECT_EQ(pick.species, c.species);
    EXPECT_EQ(script().Remaining(), 0u);
  }
}

TEST_F(WaterFixture, AStepBattlesOnTenOrLessAndNeverFromAnEmptyTable) {
  struct Case {
    std::vector<int> weights;
    int step;
    bool battle;
  };
  // The limit is inclusive: 10 starts a battle and 11 does not. The empty table has a winning step
  // draw of 1 and still starts nothing.
  const Case cases[] = {{{100}, 10, true}, {{100}, 1, true}, {{100}, 11, false}, {{}, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weights.size()) + " rows, step draw " + std::to_string(c.step));
    started.clear();
    game::SurfableWater& w = Water(c.weights);
    script().Int(c.step);
    // The second draw picks the row and is made only after a winning step; 50 lies within the
    // single row's 1 to 100.
    if (c.battle) script().Int(50);
    w.OnPlayerTriggered(*player);
    ASSERT_EQ(started.size(), c.battle ? 1u : 0u);
    EXPECT_EQ(script().Remaining(), 0u);
    if (!c.battle) continue;
    EXPECT_EQ(started[0].species, &kFirst);
    EXPECT_EQ(started[0].trigger, game::BattleTrigger::Water);
    // No battle runs that could end and hand the game back, so the state is reset here for the
    // next case.
    gc.EnterState(game::GameState::FreeRoam);
  }
}

TEST_F(WaterFixture, WithoutTheRodTheWaterOffersNothing) {
  game::SurfableWater& w = Water({100});
  EXPECT_FALSE(w.CanInteract());
  EXPECT_EQ(w.InteractImg(), "ui_icon_use");
  // The hook's sprite name decides both answers: a held rod makes the water usable and also
  // supplies the icon.
  gc.hooks.fishing.heldRodSprite = [] { return std::string("tool_rod"); };
  EXPECT_TRUE(w.CanInteract());
  EXPECT_EQ(w.InteractImg(), "tool_rod");
}

// Without the rod, a party monster that knows the surf move offers the water where
// swimming is allowed.
TEST_F(WaterFixture, ASurferOffersTheWaterWhereSwimmingIsAllowed) {
  game::SurfableWater& w = Water({100});
  gc.hooks.fishing.surferName = [] { return std::string("Mirelit"); };
  EXPECT_TRUE(w.CanInteract());
  EXPECT_EQ(w.InteractImg(), game::SurfableWater::kSurfIcon);
  // Knowing the move is not enough: with swimming forbidden the water falls back to offering
  // nothing, with the plain icon.
  w.canSwimHere = false;
  EXPECT_FALSE(w.CanInteract());
  EXPECT_EQ(w.InteractImg(), "ui_icon_use");
}

}  // namespace
