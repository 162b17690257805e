#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "engine/input/Key.h"

namespace coretest {
namespace {

using game::GameState;
using game::ModeActions;

// Each mode as the game opens and closes it: the controller's own calls where it has them,
// else an owner's push and pop (the watch, the bag, a rod...).
struct Mode {
  const char* name;
  GameState state;
  std::function<void()> open;
  std::function<void()> close;
};

class ModePairsTest : public CoreFixture {
 protected:
  ModePairsTest() {
    store["SpawnMap"] = "3";
    store["SpawnPOS"] = "44.5,14.5";
  }

  // Distinct owners for the modes pushed by parts outside the core.
  char watch = 0, bag = 0, screen = 0, cloud = 0, rod = 0, hammer = 0, script = 0, player = 0;

  Mode Owned(const char* name, GameState state, const void* owner) {
    return {name, state, [this, state, owner] { gc.EnterMode(state, owner); },
            [this, owner] { gc.LeaveMode(owner); }};
  }

  std::vector<Mode> Modes() {
    return {
        {"dialogue", GameState::Dialog, [this] { gc.OnShowDialog(); },
         [this] { gc.OnCloseDialog(); }},
        {"battle", GameState::Battle,
         [this] { gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3); },
         [this] { gc.EndBattle(true, true); }},
        {"shop", GameState::Shop, [this] { gc.OnShopStart(); }, [this] { gc.OnShopFinish(); }},
        {"evolution", GameState::Evolution, [this] { gc.OnStartEvolution(); },
         [this] { gc.OnCompleteEvolution(); }},
        Owned("watch", GameState::TopMenu, &watch),
        Owned("bag", GameState::InvStorage, &bag),
        Owned("party screen", GameState::PartyScreen, &screen),
        Owned("storage", GameState::Cloud, &cloud),
        Owned("cutscene", GameState::Cutscene, &script),
        Owned("fishing", GameState::Fishing, &rod),
        Owned("building", GameState::Building, &hammer),
    };
  }
};

// Open A, open B over it, then close them in either order: the state after each step is the
// top mode's, and free roam once both are gone.
TEST_F(ModePairsTest, EveryPairOpensNestsAndClosesInEitherOrder) {
  const std::vector<Mode> modes = Modes();
  for (const Mode& a : modes) {
    for (const Mode& b : modes) {
      if (&a == &b) continue;
      for (bool innerFirst : {true, false}) {
        SCOPED_TRACE(std::string(a.name) + " then " + b.name +
                     (innerFirst ? ", closed inner first" : ", closed outer first"));
        a.open();
        EXPECT_EQ(gc.state(), a.state);
        b.open();
        EXPECT_EQ(gc.state(), b.state);
        const Mode& first = innerFirst ? b : a;
        const Mode& second = innerFirst ? a : b;
        first.close();
        EXPECT_EQ(gc.state(), second.state);
        second.close();
        EXPECT_EQ(gc.state(), GameState::FreeRoam);
        EXPECT_EQ(gc.modes().depth(), 1);
      }
    }
  }
}

// A shop visit: the keeper's interaction, his words, the shop over them; the words close
// while the shop is open, and the shop's end comes back through the interaction to free roam.
TEST_F(ModePairsTest, AShopVisitEndsInFreeRoam) {
  const std::pair<const char*, std::vector<std::pair<std::function<void()>, GameState>>> visits[] =
      {
          {"the words close first",
           {{[this] { gc.EnterMode(GameState::Dialog, &player); }, GameState::Dialog},
            {[this] { gc.OnShowDialog(); }, GameState::Dialog},
            {[this] { gc.OnShopStart(); }, GameState::Shop},
            {[this] { gc.OnCloseDialog(); }, GameState::Shop},
            {[this] { gc.OnShopFinish(); }, GameState::Dialog},
            {[this] { gc.LeaveMode(&player); }, GameState::FreeRoam}}},
          {"the shop ends under the words",
           {{[this] { gc.EnterMode(GameState::Dialog, &player); }, GameState::Dialog},
            {[this] { gc.OnShowDialog(); }, GameState::Dialog},
            {[this] { gc.OnShopStart(); }, GameState::Shop},
            {[this] { gc.OnShopFinish(); }, GameState::Dialog},
            {[this] { gc.OnCloseDialog(); }, GameState::Dialog},
            {[this] { gc.LeaveMode(&player); }, GameState::FreeRoam}}},
      };
  for (const auto& [name, steps] : visits) {
    SCOPED_TRACE(name);
    int step = 0;
    for (const auto& [act, expected] : steps) {
      act();
      EXPECT_EQ(gc.state(), expected) << "step " << step++;
    }
  }
}

TEST_F(ModePairsTest, ABattleFromADialogueGivesTheDialogueBack) {
  gc.OnShowDialog();
  gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
  EXPECT_EQ(gc.state(), GameState::Battle);
  gc.EndBattle(true, false);
  EXPECT_EQ(gc.state(), GameState::Dialog);
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

// The pass-out holds the world while it runs; what it interrupted comes back after it, and a
// lost battle ends with it.
TEST_F(ModePairsTest, APassOutGivesBackWhatItInterrupted) {
  struct Case {
    const char* name;
    std::function<void()> before;
    GameState during;
    GameState after;
  };
  const Case cases[] = {
      {"from free roam", [] {}, GameState::Dialog, GameState::FreeRoam},
      {"from the watch", [this] { gc.EnterMode(GameState::TopMenu, &watch); }, GameState::Dialog,
       GameState::TopMenu},
      {"from the bag on the watch",
       [this] {
         gc.EnterMode(GameState::TopMenu, &watch);
         gc.EnterMode(GameState::InvStorage, &bag);
       },
       GameState::Dialog, GameState::InvStorage},
      {"from a lost battle",
       [this] {
         gc.StartBattle(game::BattleTrigger::LongGrass, nullptr, 3);
         gc.EndBattle(false, false);
       },
       GameState::Battle, GameState::FreeRoam},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gc.EnterState(GameState::FreeRoam);
    c.before();
    gc.StartDeathCo();
    h.StepSeconds(1);
    EXPECT_EQ(gc.state(), c.during);
    h.StepSeconds(5);
    EXPECT_FALSE(gc.passOut().IsPassingOut());
    EXPECT_EQ(gc.state(), c.after);
  }
}

// The key that closes a mode reaches only that mode: the free roam below does not open the
// watch with it, and the pop applies once the frame's actions are handed out.
TEST_F(ModePairsTest, BackGoesOnceToTheTopModeOnly) {
  Start();
  int answered = 0;
  gc.EnterMode(GameState::Fishing, &rod, [this, &answered](const ModeActions& pressed) {
    if (!pressed.back) return;
    ++answered;
    gc.LeaveMode(&rod);
    EXPECT_EQ(gc.state(), GameState::Fishing) << "applied after the routing";
  });
  h.Step();
  h.Tap(engine::Key::Escape);
  h.Step();
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(Called("openMenu"));
  h.Tap(engine::Key::Escape);
  EXPECT_TRUE(Called("openMenu"));
}

// A mode that closed earlier in the frame (a screen's own cancel) has spent the frame's keys.
TEST_F(ModePairsTest, AModeClosedEarlierInTheFrameSpendsItsKeys) {
  Start();
  gc.EnterMode(GameState::PartyScreen, &screen);
  h.Step();
  h.Press(engine::Key::Escape);
  gc.LeaveMode(&screen);  // as the screen's cancel does before the controller's update
  h.Step();
  h.Release(engine::Key::Escape);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(Called("openMenu"));
}

// Closing the watch closes what was opened on it, so nothing is left holding the world.
TEST_F(ModePairsTest, LeavingAModeAndAboveTakesWhatWasOpenedOnIt) {
  gc.EnterMode(GameState::Cutscene, &script);
  gc.EnterMode(GameState::TopMenu, &watch);
  gc.EnterMode(GameState::TopMenu, &screen);
  gc.EnterMode(GameState::InvStorage, &bag);
  gc.LeaveModeAndAbove(&watch);
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  EXPECT_EQ(gc.modes().depth(), 2);
}

// Held, changes queue; the release applies them in order and reports the top once, and not
// at all when it ends where it began.
TEST(ModeStack, AHeldBatchAppliesOnReleaseAndReportsTheTopOnce) {
  game::ModeStack stack;
  std::vector<std::pair<GameState, GameState>> changes;
  stack.onTopChanged = [&changes](GameState from, GameState to) { changes.emplace_back(from, to); };
  const char owner = 0;
  stack.Hold();
  const game::ModeHandle menu = stack.Push(GameState::TopMenu, &owner);
  stack.Push(GameState::InvStorage, &owner);
  EXPECT_EQ(stack.Top(), GameState::FreeRoam);
  EXPECT_TRUE(stack.held());
  stack.Release();
  EXPECT_EQ(stack.Top(), GameState::InvStorage);
  stack.Hold();
  stack.Pop(menu);
  stack.PopOwner(&owner);
  stack.Push(GameState::InvStorage, &owner);
  stack.Release();
  const std::vector<std::pair<GameState, GameState>> expected = {
      {GameState::FreeRoam, GameState::InvStorage}};
  EXPECT_EQ(changes, expected);
  stack.Clear();
  EXPECT_EQ(stack.depth(), 1);
  stack.Pop(menu);  // gone already: nothing
  EXPECT_EQ(stack.Top(), GameState::FreeRoam);
}

}  // namespace
}  // namespace coretest
