#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WorldFixture.h"
#include "engine/input/Input.h"
#include "game/core/PassOut.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/MapArea.h"

namespace worldtest {
namespace {

using engine::Key;
using game::FacingDirection;

TEST_F(MapFixture, NewGameStartsAtTheSpawnFacingDown) {
  EXPECT_EQ(pos(), game::kNewGameSpawn);
  EXPECT_EQ(player().animator()->currDir, FacingDirection::Down);
}

// Frame 1 turns the player (it faced down); from frame 2 a held key walks at once. Each step
// takes 12 slices of 5/60 tile and ends in the frame after the last slice, so steps start on
// frames 2, 15, 28, 41 and 54: five tiles once the last one has landed.
TEST_F(MapFixture, HoldingRightForSixtyFramesWalksFiveTiles) {
  h.Hold(Key::Right, 60);
  EXPECT_GT(pos().x, 48.5f);
  EXPECT_LT(pos().x, 49.5f);
  EXPECT_TRUE(character().isMoving) << "the fifth step is still sliding";
  SettleStep();
  h.Step(30);
  EXPECT_EQ(pos(), (engine::Vec2{49.5f, 14.5f}));
  EXPECT_EQ(player().animator()->currDir, FacingDirection::Right);
}

TEST_F(MapFixture, ArrowAndLetterKeysBothWalk) {
  h.Hold(Key::D, 2);
  SettleStep();
  EXPECT_EQ(pos().x, 45.5f);
  h.Hold(Key::Left, 2);
  SettleStep();
  EXPECT_EQ(pos().x, 44.5f);
}

TEST_F(MapFixture, TapOnAnotherDirectionOnlyTurns) {
  h.Tap(Key::Left);
  h.Step(20);
  EXPECT_EQ(pos(), game::kNewGameSpawn);
  EXPECT_EQ(player().animator()->currDir, FacingDirection::Left);
}

// The first held key of W, S, A, D (arrows alike) walks. Opposite keys used to cancel in the
// summed movement vector, so holding both stopped the player.
TEST_F(MapFixture, FirstHeldKeyInWsadOrderWins) {
  struct Case {
    std::vector<Key> keys;
    FacingDirection facing;
    engine::Vec2 step;
  };
  const Case cases[] = {
      {{Key::W, Key::S}, FacingDirection::Up, {0, 1}},
      {{Key::A, Key::D}, FacingDirection::Left, {-1, 0}},
      {{Key::S, Key::D}, FacingDirection::Down, {0, -1}},
      {{Key::D, Key::W}, FacingDirection::Up, {0, 1}},
      {{Key::A, Key::S}, FacingDirection::Down, {0, -1}},
      {{Key::Up, Key::Down}, FacingDirection::Up, {0, 1}},
      {{Key::Right, Key::Left}, FacingDirection::Left, {-1, 0}},
      {{Key::Down, Key::W}, FacingDirection::Up, {0, 1}},
      {{Key::W, Key::S, Key::A, Key::D}, FacingDirection::Up, {0, 1}},
  };
  const engine::Vec2 open{47.5f, 12.5f};  // free tiles on every side
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys.size()) + " keys, first " +
                 engine::KeyName(c.keys[0]));
    PlaceAt(open);
    for (Key k : c.keys) h.Press(k);
    h.Step(2);  // turn, then walk at once
    for (Key k : c.keys) h.Release(k);
    SettleStep();
    EXPECT_EQ(player().animator()->currDir, c.facing);
    EXPECT_EQ(pos(), open + c.step);
  }
}

// Rolling from one key to the next (the second pressed before the first is let go) walks on
// without stopping: one step up, then right step after step.
TEST_F(MapFixture, RollingFromWToDKeepsWalking) {
  PlaceAt({47.5f, 12.5f});
  h.Press(Key::W);
  h.Step(6);
  h.Press(Key::D);
  h.Step(4);
  h.Release(Key::W);
  int idle = 0, longestIdle = 0;
  h.Step();
  for (int f = 0; f < 40; ++f) {
    h.Step();
    idle = character().isMoving ? 0 : idle + 1;
    longestIdle = std::max(longestIdle, idle);
  }
  h.Release(Key::D);
  SettleStep();
  EXPECT_EQ(pos().y, 13.5f);
  EXPECT_GE(pos().x, 49.5f);
  EXPECT_EQ(player().animator()->currDir, FacingDirection::Right);
  EXPECT_LE(longestIdle, 3) << "frames standing between steps";
}

TEST_F(MapFixture, WalkingIntoTheHouseTurnsWithoutMovingOrCounting) {
  h.Hold(Key::Up, 30);  // the house wall is on the tile above the spawn (the door is east of it)
  SettleStep();
  EXPECT_EQ(pos(), game::kNewGameSpawn);
  EXPECT_EQ(player().animator()->currDir, FacingDirection::Up);
  EXPECT_EQ(movement().stepCounterForEnergy, 0);
  EXPECT_EQ(gc.stepsSinceBattle, 0);
}

TEST_F(MapFixture, WaterBlocksThePlayer) {
  PlaceAt({36.5f, 8.5f});  // just east of the pond
  h.Hold(Key::Left, 30);
  SettleStep();
  EXPECT_EQ(pos(), (engine::Vec2{36.5f, 8.5f}));
}

TEST_F(MapFixture, ObjectTileOfTheMapBlocksThePlayer) {
  PlaceAt({37.5f, 12.5f});  // a rock lies on the tile to the east
  h.Hold(Key::Right, 30);
  SettleStep();
  EXPECT_EQ(pos().x, 37.5f);
}

TEST_F(MapFixture, ExhaustedPlayerStepsAtHalfSpeed) {
  player().energy = 10;
  h.Hold(Key::Down, 2);
  const int frames = [&] {
    int n = 0;
    while (character().isMoving && n < 200) {
      h.Step();
      ++n;
    }
    return n;
  }();
  EXPECT_EQ(pos().y, 13.5f);
  EXPECT_GE(frames, 22) << "0.4 s a step";
  player().energy = 50;
  h.Hold(Key::Down, 2);
  EXPECT_FLOAT_EQ(character().moveSpeed, 5) << "rested again: full speed";
}

TEST_F(MapFixture, EveryFiftyFirstStepTakesOneEnergy) {
  movement().stepCounterForEnergy = 49;
  h.Hold(Key::Down, 2);
  SettleStep();
  EXPECT_EQ(movement().stepCounterForEnergy, 50);
  EXPECT_FLOAT_EQ(player().energy, 100);
  h.Hold(Key::Down, 2);
  SettleStep();
  EXPECT_EQ(movement().stepCounterForEnergy, 0);
  EXPECT_FLOAT_EQ(player().energy, 99);
}

// With no sleep or fade screens the whole pass-out runs inside the step that spent the last
// energy, and brings the player back through a step of its own.
TEST_F(MapFixture, PassingOutOnAStepRunsTheSequenceOnce) {
  int healed = 0;
  gc.hooks.party.healAll = [&healed] { ++healed; };
  player().energy = 1;
  movement().stepCounterForEnergy = 50;
  h.Hold(Key::Down, 2);
  SettleStep();
  h.StepSeconds(3);
  EXPECT_EQ(healed, 1);
  EXPECT_FALSE(gc.passOut().IsPassingOut());
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
}

TEST_F(MapFixture, MovementWaitsOutsideFreeRoam) {
  gc.EnterState(game::GameState::Dialog);
  h.Hold(Key::Down, 30);
  EXPECT_EQ(pos(), game::kNewGameSpawn);
}

TEST_F(MapFixture, TurnLockKeepsTheFacingAndLeftShiftTogglesIt) {
  h.Press(Key::LeftShift);
  h.Step();
  EXPECT_EQ(player().lockDir, FacingDirection::Down);
  h.Hold(Key::Right, 2);
  SettleStep();
  EXPECT_EQ(player().GetFacingDirection(), FacingDirection::Down);
  h.Release(Key::LeftShift);
  h.Step();
  EXPECT_EQ(player().lockDir, FacingDirection::None);
  EXPECT_EQ(player().GetFacingDirection(), FacingDirection::Right);
}

// Run on the on-screen run button while no direction is held: the released direction must
// not come back and walk the player off alone.
TEST_F(MapFixture, RunWithNoDirectionHeldDoesNotWalk) {
  h.Hold(Key::Right, 2);
  SettleStep();
  h.Step(5);
  const engine::Vec2 before = pos();
  movement().RunPressed();
  EXPECT_TRUE(character().isRunning);
  h.Step(40);
  EXPECT_EQ(pos(), before);
}

TEST_F(MapFixture, RunWhileHoldingKeepsWalkingAndChangesOnlyTheAnimation) {
  h.Press(Key::Right);
  h.Step(3);
  movement().RunPressed();
  EXPECT_TRUE(character().isRunning);
  EXPECT_FLOAT_EQ(movement().currWalkSpeed, 6);
  h.Step(26);
  h.Release(Key::Right);
  SettleStep();
  EXPECT_GE(pos().x, 46.5f);
  EXPECT_FLOAT_EQ(player().animator()->currAnim()->frameRate, 0.08f);
}

TEST_F(MapFixture, RunRefusedWhenTired) {
  std::string shown;
  gc.hooks.ui.localMessage = [&](std::string_view m) { shown = m; };
  player().energy = 30;
  movement().RunPressed();
  EXPECT_FALSE(character().isRunning);
  EXPECT_EQ(shown, "You're feeling slugish...");
}

// A step trigger at a tile that counts how often it fired.
class CountingTrigger : public engine::Component, public game::IPlayerTriggerable {
 public:
  bool repeats = false;
  int fired = 0;
  void OnPlayerTriggered(game::PlayerController&) override { ++fired; }
  bool TriggerRepeatedly() const override { return repeats; }
};

CountingTrigger& AddTrigger(testkit::Harness& h, engine::Vec2 cell, bool repeats) {
  engine::GameObject& o = h.engine().CreateObject("Trigger");
  o.layer = game::GameLayers::kTriggerLayer;
  o.localPosition = {cell.x + 0.5f, cell.y + 0.5f};
  o.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& t = o.AddComponent<CountingTrigger>();
  t.repeats = repeats;
  return t;
}

TEST_F(MapFixture, OnceOnlyTriggerFiresOnceARunAndRepeatingOneEveryTime) {
  CountingTrigger& once = AddTrigger(h, {44, 13}, false);
  CountingTrigger& again = AddTrigger(h, {44, 12}, true);
  for (int i = 0; i < 2; ++i) {
    h.Hold(Key::Down, 2);  // onto the once-only trigger
    SettleStep();
    h.Hold(Key::Down, 2);  // onto the repeating one
    SettleStep();
    h.Hold(Key::Up, 2);
    SettleStep();
    h.Hold(Key::Up, 2);
    SettleStep();
  }
  EXPECT_EQ(once.fired, 1);
  EXPECT_EQ(again.fired, 2);
  EXPECT_EQ(gc.stepsSinceBattle, 8);
}

// Night on map 0 with a scripted draw for each step from the 11th on.
class NightFixture : public MapFixture {
 protected:
  NightFixture() {
    auto scripted = std::make_unique<engine::ScriptedRandom>();
    random = scripted.get();
    h.engine().SetRandom(std::move(scripted));
    game::SetClockTime(gc, {23, 0});
    world.map->getRandomWildNightMon = [] {
      return game::WildPick{reinterpret_cast<const game::ZephletBase*>(&kSpecies), 5};
    };
    gc.hooks.battle.startWildBattle = [this](const game::ZephletBase*, int level,
                                             game::BattleTrigger) { battleLevel = level; };
  }
  void WalkDownAndUp(int steps) {
    for (int i = 0; i < steps; ++i) {
      h.Hold(i % 2 == 0 ? Key::Down : Key::Up, 2);
      SettleStep();
      if (gc.state() == game::GameState::Battle) return;
    }
  }
  static constexpr int kSpecies = 0;
  engine::ScriptedRandom* random = nullptr;
  int battleLevel = -1;
};

TEST_F(NightFixture, NoNightBattleWithoutAMonsterAbleToFight) {
  player().partyHasHealthyMon = [] { return false; };
  WalkDownAndUp(12);
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  EXPECT_EQ(random->Draws(), 0);
}

TEST_F(NightFixture, EleventhStepBattlesWhenTheDrawBeatsTheCount) {
  player().partyHasHealthyMon = [] { return true; };
  random->Int(12);
  WalkDownAndUp(10);
  EXPECT_EQ(random->Draws(), 0) << "no draw during the first ten steps";
  WalkDownAndUp(1);
  EXPECT_EQ(gc.state(), game::GameState::Battle);
  EXPECT_EQ(battleLevel, 20) << "night monsters fight at four times their level";
  EXPECT_EQ(movement().stepsForNightBattle, 0);
}

TEST_F(NightFixture, DrawNotAboveTheCountWalksOn) {
  player().partyHasHealthyMon = [] { return true; };
  random->Int(11);
  WalkDownAndUp(11);
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
}

TEST_F(NightFixture, StepThatStartsABattleFiresNoStepTrigger) {
  player().partyHasHealthyMon = [] { return true; };
  CountingTrigger& grass = AddTrigger(h, {44, 13}, true);
  random->Int(99);
  WalkDownAndUp(10);
  const int before = grass.fired;
  WalkDownAndUp(1);  // the 11th step ends on the trigger
  ASSERT_EQ(gc.state(), game::GameState::Battle);
  EXPECT_EQ(grass.fired, before);
}

TEST_F(NightFixture, SafeMapHasNoNightBattles) {
  player().partyHasHealthyMon = [] { return true; };
  world.map->isSafeMap = true;
  WalkDownAndUp(12);
  EXPECT_EQ(random->Draws(), 0);
}

}  // namespace
// Keyboard: R toggles running through the Run action; Left Shift only locks the facing.
TEST_F(MapFixture, RunKeyTogglesRunningAndShiftLocksTheTurn) {
  h.Tap(Key::R);
  h.Step();
  EXPECT_TRUE(character().isRunning);
  h.Press(Key::LeftShift);
  h.Step(2);
  EXPECT_TRUE(character().isRunning);
  EXPECT_NE(player().lockDir, FacingDirection::None);
  h.Release(Key::LeftShift);
  h.Step(2);
  EXPECT_EQ(player().lockDir, FacingDirection::None);
  h.Tap(Key::R);
  h.Step();
  EXPECT_FALSE(character().isRunning);
}

}  // namespace worldtest
