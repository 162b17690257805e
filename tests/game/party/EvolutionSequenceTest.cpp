/*
 * Runs the evolution sequence after battles: who evolves, in what order, when the species changes,
 * and how camera and game state return. Most tests fill the party, end a battle through the game
 * controller and step the engine, going on from each message with GoOnFrom. The sequence waits at
 * those messages, so they must be answered in the order they appear. One test fights a whole
 * headless battle to show that a catch leads into the same path.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EvolutionFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeadlessBattle.h"
#include "game/core/PassOut.h"

namespace partytest {
namespace {

using engine::Vec2;
using game::GameState;

// Looks at the roots of the active scene only; children and inactive objects are not counted.
int LiveObjectsNamed(engine::Engine& e, const std::string& name) {
  int n = 0;
  for (const auto& root : e.activeScene().roots())
    if (root->name == name && root->activeSelf()) ++n;
  return n;
}

class EvolutionSequenceTest : public EvolutionFixture {
 protected:
  // The species of each evolution as it starts and completes.
  void RecordTimeline() {
    // Shared with both handlers, so the list stays alive for as long as either subscription holds
    // it. The start entry copies the name at once, before the species changes.
    auto log = std::make_shared<std::vector<std::string>>();
    gc.events.OnStartEvolution.Subscribe(
        [this, log] { log->push_back("start " + manager->evolvingMon()->Base().monName); });
    gc.events.OnCompleteEvolution.Subscribe([log] { log->push_back("complete"); });
    timeline_ = log;
  }
  std::shared_ptr<std::vector<std::string>> timeline_;
};

TEST_F(EvolutionSequenceTest, TheSpeciesChangesAfterTheHologramAndTheStateComesBack) {
  party.push_back(Mon("Tindle", 16));
  const int oldMax = party[0].MaxHP();
  const int oldHp = party[0].HP();
  gc.EndBattle(true, false);
  EXPECT_EQ(gc.state(), GameState::Evolution);
  EXPECT_EQ(gc.modes().BelowTop(), GameState::FreeRoam);
  EXPECT_FALSE(party[0].didLevelLastBattle);
  ASSERT_TRUE(GoOnFrom("Tindle is evolving"));
  // Two zoom steps in: a smaller reference shows less of the world.
  EXPECT_EQ(CameraRes(), MainRes() - 32);
  // The hologram fade (0.5 s) and three real seconds pass before the species changes.
  h.StepSeconds(3.4f);
  // 3.4 seconds is just short of the 3.5 the fade and the wait take together; the 0.2 below
  // crosses that point.
  EXPECT_EQ(party[0].Base().monName, "Tindle");
  EXPECT_EQ(gc.state(), GameState::Evolution);
  h.StepSeconds(0.2f);
  EXPECT_EQ(party[0].Base().monName, "Scorrow");
  // The gain in maximum HP is added to the current HP, so damage is kept: 30 of 40 with a new
  // maximum of 50 would become 40 of 50.
  EXPECT_EQ(party[0].HP(), oldHp + party[0].MaxHP() - oldMax);
  ASSERT_TRUE(GoOnFrom("Tindle evolved into Scorrow"));
  h.StepSeconds(0.8f);
  EXPECT_EQ(gc.state(), GameState::Evolution);
  ASSERT_TRUE(h.RunUntil([&] { return gc.state() == GameState::FreeRoam; }, 60));
  EXPECT_FALSE(manager->IsEvolving());
  EXPECT_EQ(CameraRes(), MainRes());
  EXPECT_EQ(camera->GetComponent<engine::Camera>()->target.Get(), player);
  // One more frame lets destroyed objects leave the scene before they are counted.
  h.Step();
  EXPECT_EQ(LiveObjectsNamed(h.engine(), "EvolvingMon"), 0);
  EXPECT_EQ(LiveObjectsNamed(h.engine(), "Card"), 0);
}

TEST_F(EvolutionSequenceTest, TheNewFormFadesOutOfTheHologram) {
  party.push_back(Mon("Tindle", 16));
  ASSERT_TRUE(manager->StartEvolve(party[0], party[0].Base().evolutions[0]));
  // A second start is refused while the first is still running.
  EXPECT_FALSE(manager->StartEvolve(party[0], party[0].Base().evolutions[0]));
  ASSERT_TRUE(GoOnFrom("Tindle is evolving"));
  h.StepSeconds(0.6f);
  auto* old = manager->currMon->GetComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(old->GetFloat(game::EvolutionManager::kHologram), 1.f);
  h.StepSeconds(3.f);
  // Read from currMon again after the species change, because the old renderer need not be the one
  // now shown.
  auto* made = manager->currMon->GetComponent<engine::SpriteRenderer>();
  // rfind from position 0 is a prefix test: only the start of the sprite name matters, not the
  // frame that follows.
  EXPECT_EQ(made->sprite().rfind("scorrow_", 0), 0u) << made->sprite();
  h.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(made->GetFloat(game::EvolutionManager::kHologram), 0.f);
}

struct SpawnCase {
  std::vector<Vec2> blocked;  // offsets from the player
  Vec2 expected;
};

TEST_F(EvolutionSequenceTest, TheMonsterComesOutAtTheFirstFreeOffset) {
  // Each row blocks more of the offsets. Blocking the first three leads to (-2, 0), which comes
  // before (2, 0). With all five blocked the answer falls back to (-1, -1), although that tile is
  // taken.
  const SpawnCase cases[] = {
      {{}, {-1, -1}},
      {{{-1, -1}}, {1, -1}},
      {{{-1, -1}, {1, -1}, {0, -2}}, {-2, 0}},
      {{{-1, -1}, {1, -1}, {0, -2}, {-2, 0}, {2, 0}}, {-1, -1}},
  };
  for (const SpawnCase& c : cases) {
    std::vector<engine::GameObject*> blocks;
    for (Vec2 b : c.blocked) blocks.push_back(&Block(kPlayerAt + b));
    EXPECT_EQ(manager->GetSpawnPOS(), kPlayerAt + c.expected) << c.blocked.size();
    // The blocks must be gone before the next row, or they would count as its obstacles too.
    for (auto* b : blocks) h.engine().Destroy(*b);
    h.Step();
  }
}

TEST_F(EvolutionSequenceTest, MembersEvolveOneAfterTheOtherInPartyOrder) {
  RecordTimeline();
  // The false marks a member that did not level up in the battle.
  party = {Mon("Tindle", 16), Mon("Sproutle", 20, false), Mon("Drizzop", 17)};
  gc.EndBattle(true, false);
  ASSERT_TRUE(GoOnFrom("Tindle is evolving"));
  ASSERT_TRUE(GoOnFrom("Tindle evolved into Scorrow"));
  // The second evolution has not touched its monster while the first one is finishing.
  EXPECT_EQ(party[2].Base().monName, "Drizzop");
  ASSERT_TRUE(GoOnFrom("Drizzop is evolving"));
  ASSERT_TRUE(GoOnFrom("Drizzop evolved into Tidewhorl"));
  ASSERT_TRUE(h.RunUntil([&] { return gc.state() == GameState::FreeRoam; }, 120));
  EXPECT_EQ(*timeline_,
            (std::vector<std::string>{"start Tindle", "complete", "start Drizzop", "complete"}));
  // At its level without a level-up in the battle: no evolution.
  EXPECT_EQ(party[1].Base().monName, "Sproutle");
}

struct EndCase {
  bool won;
  bool didRun;
  bool evolves;
};

TEST_F(EvolutionSequenceTest, OnlyABattleWonWithoutRunningChecks) {
  const EndCase cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const EndCase& c : cases) {
    party = {Mon("Tindle", 16)};
    gc.EnterState(GameState::Battle);
    gc.events.OnBattleOver.Invoke(c.won, c.didRun);
    EXPECT_EQ(gc.state() == GameState::Evolution, c.evolves) << c.won << c.didRun;
    // A flag not checked stays for the next won battle.
    EXPECT_EQ(party[0].didLevelLastBattle, !c.evolves);
    if (c.evolves) {
      ASSERT_TRUE(GoOnFrom("Tindle is evolving"));
      ASSERT_TRUE(GoOnFrom("Tindle evolved into Scorrow"));
      // The next row replaces the party, and the manager works on a member in place, so the
      // evolution has to end first.
      ASSERT_TRUE(h.RunUntil([&] { return !manager->IsEvolving(); }, 120));
    } else {
      h.StepSeconds(6);
      EXPECT_EQ(party[0].Base().monName, "Tindle");
    }
    // A lost battle can make the player pass out; that is given up to 1200 frames to finish.
    h.RunUntil([&] { return !gc.passOut().IsPassingOut(); }, 60 * 20);
  }
}

// A catch ends the battle as a win: a member that levelled on the catch's experience evolves.
TEST_F(EvolutionSequenceTest, ACatchCountsAsAWin) {
  game::Zephlet tindle = Mon("Tindle", 16, false);
  // One point short of level 17, so any experience from the catch brings the level-up. The flag
  // starts false and has to be set by the battle itself.
  tindle.SetExp(tindle.Base().GetExpForLevel(17) - 1);
  party = {tindle};
  game::HeadlessBattle driver(h.engine(), Db().Moves().FallbackMove());
  game::BattleSystem& battle = driver.battle();
  // The headless battle has its own event; passing it on lets the controller react as it does to a
  // battle in the game.
  battle.OnBattleOver.Subscribe(
      [this](bool won, bool didRun) { gc.events.OnBattleOver.Invoke(won, didRun); });
  engine::ScriptedRandom r;
  r.Int(0).Int(0).Int(0).Int(0);
  battle.random = &r;
  battle.catchingCards = 1;
  gc.EnterState(GameState::Battle);
  battle.StartBattle(party, Mon("Pebblot", 5, false), game::BattleTrigger::LongGrass);
  battle.SelectAction(1);
  // The level-up's new move is answered as a player would.
  game::FirstMoveAgent agent;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        agent.Answer(battle);
        return gc.state() != GameState::Battle;
      },
      600))
      << game::BattleStateName(battle.state);
  // The caught monster has joined, and the one that levelled keeps its place at the front.
  ASSERT_EQ(party.size(), 2u);
  EXPECT_EQ(party[0].Level(), 17);
  EXPECT_EQ(gc.state(), GameState::Evolution);
  ASSERT_TRUE(GoOnFrom("Tindle is evolving"));
  // The battle holds a plain pointer to r, which is declared after the driver and so destroyed
  // before it; the pointer is cleared first.
  battle.random = nullptr;
}

}  // namespace
}  // namespace partytest
