/*
 * Checks how the game controller starts and ends wild and trainer battles. The battle system is
 * replaced by the fixture's recording hooks, so no fight is played: a test starts a battle, then
 * calls EndBattle or EndBattleNoSpots with the result it wants. What the controller did is read
 * from its state and from the order of the logged calls. A fake trainer counts its defeats and
 * supplies a short approach that ends by starting its own battle.
 */
#include "CoreFixture.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "game/core/IBattleTrainer.h"

namespace coretest {
namespace {

using game::GameState;

class FakeTrainer : public engine::Component, public game::IBattleTrainer {
 public:
  // Counts BattleLost calls, so a test can tell one defeat from none or from two.
  int beaten = 0;
  engine::Component& TrainerComponent() override { return *this; }
  void BattleLost() override { ++beaten; }
  // Hands a Ref to the static coroutine instead of running as a member coroutine, whose this would
  // dangle if the trainer were destroyed during the wait.
  engine::Co TriggerTrainerBattle(engine::Ref<engine::GameObject>) override {
    return WalkUpCo(engine::Ref<FakeTrainer>(this));
  }
  static engine::Co WalkUpCo(engine::Ref<FakeTrainer> self) {
    co_await engine::WaitSeconds(0.5f);
    // Checked after the wait because either the trainer or the controller may have been destroyed
    // in that half second.
    if (self && game::GameController::Instance) {
      game::GameController::Instance->StartTrainerBattle(*self);
    }
  }
};

class BattleTest : public CoreFixture {
 protected:
  // The engine holds the object; the reference is good only until the trainer is destroyed.
  FakeTrainer& MakeTrainer() {
    return h.engine().CreateObject("Trainer").AddComponent<FakeTrainer>();
  }
};

// One time of day and the level expected for a requested level of 5.
struct LevelCase {
  int hour;
  int minute;
  int expectedLevel;
};

TEST_F(BattleTest, WildMonstersFightAtFourTimesTheirLevelAtNight) {
  // At night 5 becomes 4 * 5 = 20. The rows sit on both sides of each border: 21:55 gives 5 and
  // 22:00 gives 20, then 5:55 gives 20 and 6:00 gives 5. 0:00 covers the turn of the day.
  const LevelCase cases[] = {{22, 0, 20}, {23, 55, 20}, {0, 0, 20}, {5, 55, 20},
                             {6, 0, 5},   {12, 0, 5},   {21, 0, 5}, {21, 55, 5}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // The previous round left the controller in Battle, where another request would be ignored.
    gc.EnterState(GameState::FreeRoam);
    gc.clock.gameTime = {c.hour, c.minute};
    calls.clear();
    gc.StartBattle(game::BattleTrigger::Water, nullptr, 5);
    EXPECT_TRUE(Called("wild " + std::to_string(c.expectedLevel) + " water"));
  }
}

TEST_F(BattleTest, StartingAWildBattleHidesTheWorldInterface) {
  // Any value but 0 would do; it makes the reset visible.
  gc.stepsSinceBattle = 17;
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_EQ(gc.stepsSinceBattle, 0);
  EXPECT_EQ(LastFlag("battleSystem"), 1);
  EXPECT_EQ(LastFlag("interact"), 0);
  EXPECT_EQ(LastFlag("topButton"), 0);
  EXPECT_EQ(LastFlag("hotBar"), 0);
  EXPECT_LT(IndexOf("rememberMusic"), IndexOf("wild 3"));
  EXPECT_LT(IndexOf("cancelMove"), IndexOf("wild 3"));
}

TEST_F(BattleTest, AWildBattleRequestDuringABattleIsIgnored) {
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  // A battle that did start would set this back to 0, so the 4 that remains shows that neither
  // form of StartBattle got through.
  gc.stepsSinceBattle = 4;
  calls.clear();
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 7);
  gc.StartBattle(nullptr, 7);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(gc.stepsSinceBattle, 4);
}

// The short form is the long grass's: its battle's end returns to this music too.
TEST_F(BattleTest, TheSpeciesFormRemembersTheMusicAsTheFullFormDoes) {
  gc.StartBattle(nullptr, 4);
  EXPECT_TRUE(Called("wild 4"));
  EXPECT_LT(IndexOf("rememberMusic"), IndexOf("wild 4"));
  EXPECT_EQ(LastFlag("topButton"), 0);
}

// A won, fled or abandoned battle brings the whole world interface back.
TEST_F(BattleTest, EveryWayBackToFreeRoamShowsTheFullInterface) {
  // The first two flags are passed to EndBattle. With noSpots set, EndBattleNoSpots is called
  // instead and they are not used. A flight is reported as won together with didRun.
  struct Case {
    const char* name;
    bool won;
    bool didRun;
    bool noSpots;
  };
  const Case cases[] = {
      {"won", true, false, false}, {"fled", true, true, false}, {"no spot", false, false, true}};
  for (engine::PlatformType platform :
       {engine::PlatformType::Watch, engine::PlatformType::Mobile, engine::PlatformType::PC}) {
    h.engine().app().SetPlatformType(platform);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on " + engine::PlatformTypeName(platform));
      gc.EnterState(GameState::FreeRoam);
      gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
      // Starting the battle logged its own off flags; clearing them leaves only what the ending
      // does.
      calls.clear();
      if (c.noSpots) {
        gc.EndBattleNoSpots();
      } else {
        gc.EndBattle(c.won, c.didRun);
      }
      EXPECT_EQ(gc.state(), GameState::FreeRoam);
      EXPECT_EQ(LastFlag("battleSystem"), 0);
      EXPECT_EQ(LastFlag("interact"), 1);
      EXPECT_EQ(LastFlag("topButton"), 1);
      EXPECT_EQ(LastFlag("hotBar"), 1);
      EXPECT_EQ(LastFlag("pullOut"), platform == engine::PlatformType::Watch ? 1 : 0);
      // -1 means the hook was not called at all: on PC the joystick is left untouched, not
      // switched off.
      EXPECT_EQ(LastFlag("joyStick"), platform == engine::PlatformType::PC ? -1 : 1);
    }
  }
}

TEST_F(BattleTest, OnlyAWonFightChecksForEvolutions) {
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  // Won with didRun set is a flight, so no evolution check follows, though the music is still
  // restored. That is why previousMusic counts 2 after both battles.
  gc.EndBattle(true, true);
  EXPECT_FALSE(Called("evolutions"));
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  gc.EndBattle(true, false);
  EXPECT_TRUE(Called("evolutions"));
  EXPECT_EQ(Count("previousMusic"), 2);
}

TEST_F(BattleTest, ALostBattleStartsThePassOutAndStaysInBattle) {
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  // A loss hands over to the pass-out sequence, so the state does not go back to free roam at this
  // point.
  gc.EndBattle(false, false);
  EXPECT_TRUE(gc.passOut().IsPassingOut());
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_EQ(LastFlag("hotBar"), 1);
}

TEST_F(BattleTest, TrainerBattleMarksTheTrainerBeatenOnlyWhenWon) {
  FakeTrainer& trainer = MakeTrainer();
  gc.StartTrainerBattle(trainer);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_EQ(LastFlag("worldCamera"), 0);
  EXPECT_EQ(gc.trainer(), &trainer);
  gc.EndBattle(false, false);
  EXPECT_EQ(gc.trainer(), nullptr);
  // The next, wild, battle is won: the trainer it forgot must stay unbeaten.
  h.StepSeconds(5);
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  gc.EndBattle(true, false);
  EXPECT_EQ(trainer.beaten, 0);

  // The same trainer can be fought again after a loss, and this win is the one that counts.
  gc.StartTrainerBattle(trainer);
  gc.EndBattle(true, false);
  EXPECT_EQ(trainer.beaten, 1);
  EXPECT_EQ(LastFlag("worldCamera"), 1);
}

TEST_F(BattleTest, ADestroyedTrainerIsForgotten) {
  FakeTrainer& trainer = MakeTrainer();
  gc.StartTrainerBattle(trainer);
  h.engine().Destroy(trainer.gameObject());
  // Carries out the queued destruction now, so the trainer is really gone before the battle ends.
  h.engine().FlushDestroys();
  EXPECT_EQ(gc.trainer(), nullptr);
  gc.EndBattle(true, false);  // must not reach the freed trainer
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

TEST_F(BattleTest, EnteringATrainersViewRunsItsApproachIntoTheBattle) {
  FakeTrainer& trainer = MakeTrainer();
  gc.OnEnterTrainersView(trainer);
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  // The fake approach waits 0.5 seconds, so 0.6 is just enough for it to end and start the battle.
  h.StepSeconds(0.6f);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_TRUE(Called("trainerBattle"));
}

TEST_F(BattleTest, NoBattleOfAnyKindStartsWithoutAMemberAbleToFight) {
  // The fixture leaves this hook unset; the other tests therefore run without a party check.
  gc.hooks.battle.partyCanFight = [] { return false; };
  FakeTrainer& trainer = MakeTrainer();
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  gc.StartBattle(nullptr, 3);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  gc.OnEnterTrainersView(trainer);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  gc.StartCutsceneState();  // a walk-up already under way
  // Refusing here has to lead back to free roam, or the player would stay stuck in the cutscene of
  // the walk-up.
  gc.StartTrainerBattle(trainer);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(Called("wild 3"));
  EXPECT_FALSE(Called("trainerBattle"));
}

}  // namespace
}  // namespace coretest
