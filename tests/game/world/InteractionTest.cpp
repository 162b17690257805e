/*
 * Checks how the player uses objects through the interact key and the touch button. The fixture
 * puts a usable object on the tile the player faces at the start; pressing the key moves the game
 * from free roam to Dialog, runs the object's coroutine and then returns to free roam. The tests
 * step time past the object's one-second wait and compare the use count, the game state and the
 * icon on the button.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/seq/Wait.h"
#include "game/world/Interactable.h"

namespace worldtest {
namespace {

using engine::Key;

// A usable object whose use waits a second and may hand the game to a battle.
class TestUse : public engine::Component, public game::Interactable {
 public:
  bool usable = true;
  bool startsBattle = false;
  int uses = 0;
  bool CanInteract() override { return usable; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return "ui_icon_open"; }
  // The use is counted before the wait, so a test sees it right after the key press. A battle
  // starts as the last act of the coroutine, before its caller gets the chance to go back to free
  // roam.
  engine::Co Interact() override {
    ++uses;
    co_await engine::WaitSeconds(1);
    if (startsBattle) game::GameController::Instance->EnterState(game::GameState::Battle);
  }
};

class InteractFixture : public MapFixture {
 protected:
  InteractFixture() {
    engine::GameObject& o = h.engine().CreateObject("Thing");
    o.layer = game::GameLayers::kInteractableLayer;
    o.localPosition = {44.5f, 13.5f};  // below the spawn: the player faces it
    o.AddComponent<engine::BoxCollider>();
    use = &o.AddComponent<TestUse>();
    h.Step();
  }
  TestUse* use = nullptr;
};

TEST_F(InteractFixture, InteractKeyUsesWhatIsInFrontAndReturnsToFreeRoam) {
  h.Tap(Key::Space);
  EXPECT_EQ(use->uses, 1);
  EXPECT_EQ(gc.state(), game::GameState::Dialog);
  EXPECT_TRUE(player().isInteracting);
  h.Tap(Key::Space);
  EXPECT_EQ(use->uses, 1) << "no second use while the first runs";
  // 1.1 s outlasts the one-second wait in TestUse.
  h.StepSeconds(1.1f);
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  EXPECT_FALSE(player().isInteracting);
  EXPECT_EQ(player().interactButtonImage, "ui_icon_open");
}

TEST_F(InteractFixture, UseThatStartsABattleIsNotSentBackToFreeRoam) {
  use->startsBattle = true;
  h.Tap(Key::Space);
  h.StepSeconds(1.1f);
  EXPECT_EQ(gc.state(), game::GameState::Battle);
}

TEST_F(InteractFixture, NothingHappensOutsideFreeRoamOrWhileMoving) {
  gc.EnterState(game::GameState::Cutscene);
  h.Tap(Key::Space);
  EXPECT_EQ(use->uses, 0);
  EXPECT_FALSE(player().isInteracting);
  gc.EnterState(game::GameState::FreeRoam);
  h.Hold(Key::Right, 2);  // walking away
  // Two frames do not finish a tile, so the player is still sliding when the key is tapped.
  h.Tap(Key::Space);
  EXPECT_EQ(use->uses, 0);
}

TEST_F(InteractFixture, UnusableTargetShowsTheUseIconOrTheHeldItem) {
  use->usable = false;
  h.Tap(Key::Space);
  EXPECT_EQ(use->uses, 0);
  EXPECT_EQ(player().interactButtonImage, "ui_icon_use");
  player().hotBarItemImage = [] { return std::string("item_seed_turnip"); };
  // The icon is worked out during a check, so a new held item shows only after another one.
  player().CheckIfCanInteractObject(nullptr);
  EXPECT_EQ(player().interactButtonImage, "item_seed_turnip");
}

TEST_F(InteractFixture, TouchButtonUsesOnAShortPressAndLocksTheTurnOnALongOne) {
  player().InteractButtonDown();
  h.Step(3);
  player().InteractButtonUp();
  EXPECT_EQ(use->uses, 1);
  // Lets the first use finish, so that only the length of the second press can keep the count at
  // 1.
  h.StepSeconds(1.1f);
  player().InteractButtonDown();
  h.StepSeconds(1.05f);
  // The turn lock is already on while the button is still held; it does not wait for the release.
  EXPECT_EQ(player().lockDir, game::FacingDirection::Down);
  player().InteractButtonUp();
  EXPECT_EQ(use->uses, 1) << "a long press is no use";
}

TEST_F(MapFixture, SignOnMapZeroShowsItsTextThroughTheDialogue) {
  std::string shown;
  gc.hooks.dialogue.showDialogText = [&](std::string text,
                                         std::vector<std::string>) -> engine::CoOf<int> {
    shown = std::move(text);
    // An empty coroutine stands for a dialogue that is over at once, so free roam is back within
    // the next frame.
    return engine::CoOf<int>();
  };
  h.Tap(Key::Left);  // the sign stands west of the spawn
  h.Tap(Key::Space);
  h.Step();
  EXPECT_NE(shown.find("Home"), std::string::npos);
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
}

}  // namespace
}  // namespace worldtest
