#include "CoreFixture.h"
#include "engine/app/AppServices.h"
#include "engine/input/Key.h"

namespace coretest {
namespace {

using game::GameState;

class ControllerStateTest : public CoreFixture {};

struct DispatchCase {
  GameState state;
  engine::Key key;  // Key::None: nothing pressed
  bool bagVisible;
  std::vector<std::string> expected;
};

const DispatchCase kDispatch[] = {
    {GameState::FreeRoam, engine::Key::None, false, {"movement"}},
    {GameState::FreeRoam, engine::Key::Escape, false, {"movement", "openMenu"}},
    {GameState::FreeRoam, engine::Key::Tab, false, {"movement", "openMenu", "openBag"}},
    {GameState::Building, engine::Key::Escape, false, {"movement"}},
    {GameState::Building, engine::Key::Tab, true, {"movement"}},
    {GameState::Battle, engine::Key::Tab, true, {}},
    {GameState::Dialog, engine::Key::Escape, false, {"dialogue"}},
    {GameState::Cutscene, engine::Key::Tab, false, {"character"}},
    {GameState::TopMenu, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::TopMenu, engine::Key::Tab, false, {}},
    {GameState::TopMenu, engine::Key::Escape, true, {}},
    {GameState::InvStorage, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::PartyScreen, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::Evolution, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::Shop, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::Fishing, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::Cloud, engine::Key::Tab, true, {"closeInventory", "closeMenu"}},
    {GameState::Cloud, engine::Key::None, true, {}},
};

TEST_F(ControllerStateTest, EachStateForwardsTheFrameToItsOwner) {
  Start();
  for (const DispatchCase& c : kDispatch) {
    SCOPED_TRACE(std::string(game::GameStateName(c.state)) + " key " +
                 std::to_string(static_cast<int>(c.key)));
    gc.state = c.state;
    bagVisible = c.bagVisible;
    if (c.key != engine::Key::None) h.Press(c.key);
    calls.clear();
    h.Step();
    EXPECT_EQ(calls, c.expected);
    if (c.key != engine::Key::None) h.Release(c.key);
    h.Step();
  }
}

TEST_F(ControllerStateTest, AHeldKeyOpensTheMenuOnce) {
  Start();
  h.Hold(engine::Key::Escape, 5);
  EXPECT_EQ(Count("openMenu"), 1);
  EXPECT_EQ(Count("movement"), 6);
}

TEST_F(ControllerStateTest, NothingRunsBeforeAGameIsStarted) {
  bagVisible = true;
  for (GameState s : {GameState::FreeRoam, GameState::Dialog, GameState::TopMenu}) {
    gc.state = s;
    h.Press(engine::Key::Escape);
    h.Press(engine::Key::Tab);
    h.Step();
    h.Release(engine::Key::Escape);
    h.Release(engine::Key::Tab);
    h.Step();
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(ControllerStateTest, TheSaveManagersFlagWinsOverTheStandIn) {
  gc.gameStarted = true;
  gc.hooks.saveLoad.gameStarted = [] { return false; };
  h.Step(3);
  EXPECT_FALSE(Called("movement"));
  gc.hooks.saveLoad.gameStarted = [] { return true; };
  h.Step();
  EXPECT_TRUE(Called("movement"));
}

TEST_F(ControllerStateTest, ADialogueReturnsToTheStateItInterrupted) {
  gc.state = GameState::Fishing;
  gc.OnShowDialog();
  EXPECT_EQ(gc.state, GameState::Dialog);
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state, GameState::Fishing);
}

TEST_F(ControllerStateTest, ADialogueCloseOutsideADialogueChangesNothing) {
  gc.state = GameState::Battle;
  gc.prevState = GameState::Cutscene;
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state, GameState::Battle);
}

TEST_F(ControllerStateTest, ADialogueOverADialogueStaysInDialogue) {
  gc.state = GameState::FreeRoam;
  gc.OnShowDialog();
  gc.OnShowDialog();
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state, GameState::Dialog);
}

TEST_F(ControllerStateTest, AnEvolutionKeepsItsOwnSavedStateThroughADialogue) {
  gc.state = GameState::Battle;
  gc.OnStartEvolution();
  EXPECT_EQ(gc.state, GameState::Evolution);
  gc.OnShowDialog();
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state, GameState::Evolution);
  gc.OnCompleteEvolution();
  EXPECT_EQ(gc.state, GameState::Battle);
  EXPECT_TRUE(Called("refreshParty"));
}

TEST_F(ControllerStateTest, ShopStartAndFinish) {
  gc.state = GameState::Dialog;
  gc.OnShopStart();
  EXPECT_EQ(gc.state, GameState::Shop);
  gc.OnShopFinish();
  EXPECT_EQ(gc.state, GameState::FreeRoam);
}

TEST_F(ControllerStateTest, PauseRestoresWhateverStateWasCurrent) {
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  gc.hooks.saveLoad.isGridMovement = [] { return true; };
  gc.state = GameState::Cutscene;
  gc.PauseGame(true);
  EXPECT_EQ(gc.state, GameState::Cutscene);
  EXPECT_EQ(LastFlag("dPad"), 0);
  gc.state = GameState::Dialog;
  gc.PauseGame(false);
  EXPECT_EQ(gc.state, GameState::Cutscene);
  EXPECT_EQ(LastFlag("dPad"), 1);
}

TEST_F(ControllerStateTest, MoveButtonsFollowTheMovementModeAndAreAbsentOnPc) {
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  gc.SetMoveButtons(true);
  EXPECT_EQ(LastFlag("joyStick"), 1);
  EXPECT_EQ(LastFlag("dPad"), -1);
  gc.hooks.saveLoad.isGridMovement = [] { return true; };
  gc.SetMoveButtons(false);
  EXPECT_EQ(LastFlag("dPad"), 0);
  calls.clear();
  h.engine().app().SetPlatformType(engine::PlatformType::PC);
  gc.SetMoveButtons(true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ControllerStateTest, ToggleUiActsOnlyInFreeRoam) {
  gc.state = GameState::Cutscene;
  gc.ToggleUI(true);
  EXPECT_TRUE(calls.empty());
  gc.state = GameState::FreeRoam;
  gc.ToggleUI(true);
  for (const char* widget : {"topButton", "hotBar", "interact"}) {
    EXPECT_EQ(LastFlag(widget), 1) << widget;
  }
  EXPECT_EQ(LastFlag("pullOut"), 0);  // only on the watch
}

TEST_F(ControllerStateTest, ToggleUiKeepsMoveButtonsHiddenWhileLyingDown) {
  h.engine().app().SetPlatformType(engine::PlatformType::Watch);
  gc.hooks.player.isLayingDown = [] { return true; };
  gc.ToggleUI(true);
  EXPECT_EQ(LastFlag("joyStick"), 0);
  EXPECT_EQ(LastFlag("pullOut"), 1);
}

TEST_F(ControllerStateTest, ToggleAllTopUiSwapsTheHotBarForThePullOutOnTheWatch) {
  gc.state = GameState::Battle;
  gc.ToggleAllTopUI(false);
  EXPECT_EQ(LastFlag("hotBar"), 0);
  EXPECT_EQ(LastFlag("pullOut"), -1);
  calls.clear();
  h.engine().app().SetPlatformType(engine::PlatformType::Watch);
  gc.ToggleAllTopUI(true);
  EXPECT_EQ(LastFlag("hotBar"), -1);
  EXPECT_EQ(LastFlag("pullOut"), 1);
  EXPECT_EQ(LastFlag("joyStick"), 1);
  EXPECT_EQ(calls.back(), "interact(on)");
}

TEST_F(ControllerStateTest, CutsceneAndFreeRoamStates) {
  gc.StartCutsceneState();
  EXPECT_EQ(gc.state, GameState::Cutscene);
  EXPECT_EQ(LastFlag("interact"), 0);  // hidden: it came from free roam
  EXPECT_TRUE(Called("cancelMove"));
  gc.StartFreeRoamState();
  EXPECT_EQ(gc.state, GameState::FreeRoam);
  EXPECT_EQ(LastFlag("interact"), 1);
}

TEST_F(ControllerStateTest, SubscriptionsAndMoveButtonsWaitForTheFirstFrame) {
  // Set-up code plugs hooks in after the object is made; the first frame sees them all.
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  int subscribed = 0;
  gc.hooks.subscribeEvents = [&subscribed](game::GameController&) { ++subscribed; };
  h.Step(3);
  EXPECT_EQ(subscribed, 1);
  EXPECT_EQ(Count("joyStick(on)"), 1);
}

TEST_F(ControllerStateTest, TheSingletonIsClearedWithItsObject) {
  EXPECT_EQ(game::GameController::Instance, &gc);
  h.engine().Destroy(gc.gameObject());
  h.engine().FlushDestroys();
  EXPECT_EQ(game::GameController::Instance, nullptr);
}

TEST_F(ControllerStateTest, SetCurrentSceneKeepsThePreviousOne) {
  auto& a = h.engine().CreateObject("A").AddComponent<game::Fader>();
  auto& b = h.engine().CreateObject("B").AddComponent<game::Fader>();
  gc.SetCurrentScene(&a);
  gc.SetCurrentScene(&b);
  EXPECT_EQ(gc.currentScene.Get(), &b);
  EXPECT_EQ(gc.prevScene.Get(), &a);
}

}  // namespace
}  // namespace coretest
