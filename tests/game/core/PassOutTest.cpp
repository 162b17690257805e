/*
 * Covers what happens when the player passes out, and the pack of lost items left behind.
 * StartDeathCo runs a timed sequence that packs the bag, moves the player to the spawn point,
 * restores energy and saves; the pack then offers its contents through Interact. Hooks write to a
 * shared call log, which the tests read for order and counts, while the store map stands for the
 * saved keys. Results are read only after enough time has been stepped.
 */
#include "CoreFixture.h"
#include "engine/scene/GameObject.h"
#include "game/core/DeathPack.h"

namespace coretest {
namespace {

using game::GameState;

class PassOutTest : public CoreFixture {
 protected:
  PassOutTest() {
    // The sequence reads these keys for its destination, which shows up in the log as setMap 3 and
    // setPlayerPos 44.5,14.5.
    store["SpawnMap"] = "3";
    store["SpawnPOS"] = "44.5,14.5";
    gc.EnterState(GameState::Battle);
  }

  // Runs the whole sequence (pass-out animation, map, waits and fade take under 5 s).
  void PassOutAndWait() {
    gc.StartDeathCo();
    h.StepSeconds(5);
  }

  // Null when no pack exists. Ask again after each run, since a new pass-out replaces the pack.
  game::DeathPack* Pack() { return gc.passOut().prevDeathPack.Get(); }
};

TEST_F(PassOutTest, StepsRunInOrderAndTheStateChangesOnlyAtTheEnd) {
  nonToolSlots = 2;
  gc.StartDeathCo();
  h.StepSeconds(1.5f);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_FALSE(Called("setMap 3"));  // still in the pass-out animation
  h.StepSeconds(3.5f);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(gc.passOut().IsPassingOut());
  const std::vector<std::string> order = {"deathCo",
                                          "deathCo done",
                                          "clearButTools",
                                          "loseMoney",
                                          "setMap 3",
                                          "setMap 3 done",
                                          "setPlayerPos 44.5,14.5",
                                          "onMoveOver",
                                          "modifyEnergy 100 smooth",
                                          "moveFollowMon",
                                          "healAll",
                                          "interact(on)",
                                          "saveAll"};
  // Starts below the first index so that the first step may stand at 0. Each step must come
  // strictly later than the one before, though other calls may lie between them.
  int last = -1;
  for (const std::string& step : order) {
    int at = IndexOf(step);
    EXPECT_GT(at, last) << step;
    last = at;
  }
}

TEST_F(PassOutTest, TheScreenClearsOnlyAfterTheRealTimePause) {
  gc.StartDeathCo();
  engine::GameObject& faderObject = gc.fader->gameObject();
  faderObject.SetActive(true);  // the pass-out animation ends black
  gc.fader->SetAlpha(1);
  h.engine().time().timeScale = 0;  // the pause is in real time; the fade in game time
  // With game time stopped, the waits still run out and the log reaches moveFollowMon, but the
  // fade cannot advance, so the screen stays black until the time scale returns to 1.
  h.StepSeconds(1.6f + 0.25f + 1.5f + 0.1f);
  EXPECT_TRUE(Called("moveFollowMon"));
  EXPECT_FLOAT_EQ(gc.fader->alpha(), 1);
  h.engine().time().timeScale = 1;
  h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(gc.fader->alpha(), 0);
  EXPECT_FALSE(faderObject.activeSelf());
  EXPECT_TRUE(Called("healAll"));
}

TEST_F(PassOutTest, TheBagIsPackedWhereThePlayerFell) {
  // One slot that holds no tool is enough for the bag to be packed.
  nonToolSlots = 1;
  PassOutAndWait();
  EXPECT_EQ(store["DeathPack"], "bag-without-tools");
  EXPECT_EQ(store["DeathPOS"], "12.5,3.5");
  ASSERT_NE(Pack(), nullptr);
  EXPECT_EQ(Pack()->slotData, "bag-without-tools");
  EXPECT_FLOAT_EQ(Pack()->gameObject().Position().x, 12.5f);
}

// Six starting tools are always in the bag; they are never lost, so they do not count.
TEST_F(PassOutTest, ABagOfOnlyToolsKeepsTheMoneyAndLeavesNoPack) {
  nonToolSlots = 0;
  PassOutAndWait();
  EXPECT_FALSE(Called("loseMoney"));
  EXPECT_FALSE(Called("clearButTools"));
  EXPECT_EQ(Pack(), nullptr);
  EXPECT_TRUE(store["DeathPack"].empty());
  EXPECT_TRUE(Called("healAll"));
  EXPECT_TRUE(Called("saveAll"));
  EXPECT_TRUE(Called("modifyEnergy 100 smooth"));
}

// Energy stays at 0 during the sequence and asks again: that must not cost twice.
TEST_F(PassOutTest, ASecondRequestWhileOneRunsIsIgnored) {
  nonToolSlots = 3;
  gc.StartDeathCo();
  // Two seconds in, the pack already exists but the sequence is not over. The repeated request and
  // the end of the battle must then add no second loss of money, no second save and no new pack.
  h.StepSeconds(2);
  game::DeathPack* first = Pack();
  ASSERT_NE(first, nullptr);
  gc.StartDeathCo();
  gc.EndBattle(false, false);
  h.StepSeconds(5);
  EXPECT_EQ(Count("loseMoney"), 1);
  EXPECT_EQ(Count("deathCo"), 1);
  EXPECT_EQ(Pack(), first);
  EXPECT_EQ(Count("saveAll"), 1);
}

TEST_F(PassOutTest, PassingOutAgainReplacesTheOldPack) {
  nonToolSlots = 1;
  PassOutAndWait();
  // A Ref turns false once its object is destroyed, so the old pack can be tested after the second
  // run, when a plain pointer would dangle.
  engine::Ref<game::DeathPack> first(Pack());
  gc.hooks.inventory.bagGetSlotData = [](bool) { return std::string("second-bag"); };
  // The first run ended in FreeRoam, so the battle state is set again before the second.
  gc.EnterState(GameState::Battle);
  PassOutAndWait();
  EXPECT_FALSE(first);
  ASSERT_NE(Pack(), nullptr);
  EXPECT_EQ(Pack()->slotData, "second-bag");
  EXPECT_EQ(store["DeathPack"], "second-bag");
}

TEST_F(PassOutTest, LoadingSpawnsThePackFromTheSavedKeys) {
  store["DeathPack"] = "saved-slots";
  store["DeathPOS"] = "7.5,2.5";
  gc.SpawnDeathPack();
  ASSERT_NE(Pack(), nullptr);
  EXPECT_EQ(Pack()->slotData, "saved-slots");
}

class DeathPackTest : public CoreFixture {
 protected:
  DeathPackTest() {
    store["DeathPack"] = "a,b";
    store["DeathPOS"] = "7.5,2.5";
    gc.SpawnDeathPack();
    pack = gc.passOut().prevDeathPack;
    // A slot record here is letters separated by commas.
    gc.hooks.inventory.slotCountOf = [](std::string data) {
      // Counts commas plus one, so "a,b" gives 2 and "b" gives 1. Empty text needs its own case,
      // or it would count as one slot.
      return data.empty() ? 0 : static_cast<int>(std::count(data.begin(), data.end(), ',')) + 1;
    };
  }
  // Answers the pack's dialogue after 0.3 s. In these tests 0 takes everything, 1 opens the
  // choosing view and 2 cancels.
  void Choose(int choice) {
    gc.hooks.dialogue.showDialogText = [this, choice](std::string text, std::vector<std::string>) {
      return LoggedValueCo(&calls, "dialog " + text, 0.3f, choice);
    };
  }
  void Retrieve() {
    // The interaction runs on another object's component, so it does not depend on the pack as its
    // owner. One second covers the dialogue and the 0.2 s choosing view.
    auto& owner = h.engine().CreateObject("Player").AddComponent<engine::Component>();
    owner.StartCo(pack->Interact());
    h.StepSeconds(1);
  }
  engine::Ref<game::DeathPack> pack;
};

TEST_F(DeathPackTest, TakeAllWithAFullBagLeavesEverythingInThePack) {
  Choose(0);
  // The hook returns what did not fit. Handing back all of its input means nothing was taken, so
  // there is no animation or message, yet the game is still saved.
  gc.hooks.inventory.takeAllIntoBag = [](std::string data) { return data; };
  Retrieve();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->slotData, "a,b");
  EXPECT_FALSE(Called("pickupAnim"));
  EXPECT_FALSE(Called("message Items retrieved"));
  EXPECT_TRUE(Called("saveAll"));
  EXPECT_EQ(store["DeathPOS"], "7.5,2.5");
}

TEST_F(DeathPackTest, TakeAllThatFitsKeepsTheRest) {
  Choose(0);
  // Only "a" fits. The remaining "b" stays in the pack and is written to its key.
  gc.hooks.inventory.takeAllIntoBag = [](std::string) { return std::string("b"); };
  Retrieve();
  ASSERT_TRUE(pack);
  EXPECT_EQ(store["DeathPack"], "b");
  EXPECT_LT(IndexOf("pickupAnim"), IndexOf("message Items retrieved"));
}

TEST_F(DeathPackTest, EmptyingThePackByChoosingRemovesIt) {
  Choose(1);
  gc.hooks.inventory.chooseFromPack = [this](std::string) {
    // An empty result means nothing is left, which removes the pack and clears both of its keys.
    return LoggedValueCo(&calls, "chest view", 0.2f, std::string());
  };
  Retrieve();
  EXPECT_FALSE(pack);
  EXPECT_EQ(gc.passOut().prevDeathPack.Get(), nullptr);
  EXPECT_EQ(store["DeathPack"], "");
  EXPECT_EQ(store["DeathPOS"], "");
  EXPECT_TRUE(Called("message Items retrieved"));
  EXPECT_TRUE(Called("saveAll"));
}

TEST_F(DeathPackTest, CancelOrNoDialogueLosesNothing) {
  for (bool withDialog : {true, false}) {
    if (withDialog) {
      Choose(2);
    } else {
      gc.hooks.dialogue.showDialogText.Reset();
    }
    // This hook would empty the pack if it were reached, so unchanged contents prove that neither
    // a cancel nor a missing dialogue takes anything.
    gc.hooks.inventory.takeAllIntoBag = [](std::string) { return std::string(); };
    Retrieve();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->slotData, "a,b");
  }
}

TEST_F(DeathPackTest, ThePackIsAUsableInteraction) {
  EXPECT_TRUE(pack->CanInteract());
  EXPECT_TRUE(pack->ReturnToFreeRoam());
  EXPECT_EQ(pack->InteractImg(), 1);
}

TEST_F(DeathPackTest, APackDestroyedDuringTheDialogueIsLeftAlone) {
  Choose(0);
  bool taken = false;
  gc.hooks.inventory.takeAllIntoBag = [&taken](std::string data) {
    taken = true;
    return data;
  };
  auto& owner = h.engine().CreateObject("Player").AddComponent<engine::Component>();
  owner.StartCo(pack->Interact());
  // Destroyed while the dialogue is still waiting for its answer. The interaction has to notice
  // this when it resumes, before it moves items or saves.
  h.engine().Destroy(pack->gameObject());
  h.StepSeconds(1);
  EXPECT_FALSE(taken);
  EXPECT_FALSE(Called("saveAll"));
}

}  // namespace
}  // namespace coretest
