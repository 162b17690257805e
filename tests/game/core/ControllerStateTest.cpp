/*
 * Checks the controller's states: which hooks a frame reaches in each state, which keys act there,
 * and how dialogues, evolutions, shops and pauses return to what they interrupted. Most tests put
 * the controller into a state, call one of its handlers or fire an event, and read the state and
 * the fixture's call log. Frames are forwarded only once the game counts as started, and events
 * are heard only from the first frame on, so tests that need either call Start first. Platform and
 * movement mode are changed per test, because they decide which buttons are shown.
 */
#include "CoreFixture.h"
#include "engine/app/AppServices.h"
#include "engine/input/Key.h"

namespace coretest {
namespace {

using game::GameState;

class ControllerStateTest : public CoreFixture {};

// One row: the state, the key pressed in it, what the bag hook answers, and the exact calls that a
// single frame must log, in order.
struct DispatchCase {
  GameState state;
  engine::Key key;  // Key::None: nothing pressed
  bool bagVisible;
  std::vector<std::string> expected;
};

// The order within a row counts: Tab in free roam opens the menu before the bag. Building still
// moves the player but ignores both keys. In the menu-like states Tab closes things only while the
// bag is visible, and Escape does nothing there.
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
    gc.EnterState(c.state);
    h.Step();  // a key goes to the mode on top as its frame begins
    bagVisible = c.bagVisible;
    if (c.key != engine::Key::None) h.Press(c.key);
    // Removes what the settling frame logged, such as its own movement call, so only the frame
    // with the key is compared.
    calls.clear();
    h.Step();
    EXPECT_EQ(calls, c.expected);
    // The release gets a frame of its own below, so the next row's key counts as newly pressed.
    if (c.key != engine::Key::None) h.Release(c.key);
    h.Step();
  }
}

TEST_F(ControllerStateTest, AHeldKeyOpensTheMenuOnce) {
  Start();
  h.Hold(engine::Key::Escape, 5);
  EXPECT_EQ(Count("openMenu"), 1);
  // Movement runs on every frame: one from Start and five with the key held make 6, while the menu
  // opens on the first press only.
  EXPECT_EQ(Count("movement"), 6);
}

TEST_F(ControllerStateTest, NothingRunsBeforeAGameIsStarted) {
  // With the bag visible, Tab in TopMenu would log two closing calls if frames were forwarded, so
  // the empty log says something for that state too.
  bagVisible = true;
  for (GameState s : {GameState::FreeRoam, GameState::Dialog, GameState::TopMenu}) {
    gc.EnterState(s);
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
  // The hook's answer beats the controller's own gameStarted flag, which is true throughout. It is
  // asked again later, so changing the answer takes effect on the next frame.
  gc.hooks.saveLoad.gameStarted = [] { return false; };
  h.Step(3);
  EXPECT_FALSE(Called("movement"));
  gc.hooks.saveLoad.gameStarted = [] { return true; };
  h.Step();
  EXPECT_TRUE(Called("movement"));
}

TEST_F(ControllerStateTest, ADialogueReturnsToTheStateItInterrupted) {
  gc.EnterState(GameState::Fishing);
  gc.OnShowDialog();
  EXPECT_EQ(gc.state(), GameState::Dialog);
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state(), GameState::Fishing);
}

TEST_F(ControllerStateTest, ADialogueCloseOutsideADialogueChangesNothing) {
  gc.EnterState(GameState::Cutscene);
  // The pause and the forced state change come without any dialogue, so the close below has
  // nothing to return to and must leave Battle in place.
  gc.PauseGame(true);
  gc.EnterState(GameState::Battle);
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state(), GameState::Battle);
}

TEST_F(ControllerStateTest, ADialogueOverADialogueStaysInDialogue) {
  gc.EnterState(GameState::FreeRoam);
  gc.OnShowDialog();
  gc.OnShowDialog();
  // One close is not enough after two shows.
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state(), GameState::Dialog);
}

TEST_F(ControllerStateTest, AnEvolutionKeepsItsOwnSavedStateThroughADialogue) {
  gc.EnterState(GameState::Battle);
  gc.OnStartEvolution();
  EXPECT_EQ(gc.state(), GameState::Evolution);
  // The dialogue is nested inside the evolution. Its close must lead back to Evolution and leave
  // the evolution's own way back to Battle intact; with one shared saved state, the last step
  // would end in the wrong place.
  gc.OnShowDialog();
  gc.OnCloseDialog();
  EXPECT_EQ(gc.state(), GameState::Evolution);
  gc.OnCompleteEvolution();
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_TRUE(Called("refreshParty"));
}

TEST_F(ControllerStateTest, ShopStartAndFinish) {
  gc.EnterState(GameState::Cutscene);
  // Opened from a cutscene, the shop has to go back to that cutscene and not simply to free roam.
  gc.OnShopStart();
  EXPECT_EQ(gc.state(), GameState::Shop);
  gc.OnShopFinish();
  EXPECT_EQ(gc.state(), GameState::Cutscene);
}

// A pause remembers nothing: a mode begun meanwhile stays until its owner pops it.
TEST_F(ControllerStateTest, PauseHidesTheMoveButtonsAndLeavesTheStateAlone) {
  // Mobile is needed because on PC no move buttons are switched, and grid movement selects the
  // d-pad over the joystick.
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  gc.hooks.world.isGridMovement = [] { return true; };
  gc.EnterState(GameState::Cutscene);
  gc.PauseGame(true);
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  EXPECT_EQ(LastFlag("dPad"), 0);
  // Pushed during the pause and held by its handle; popping that handle uncovers the Cutscene that
  // lay beneath it.
  const game::ModeHandle battle = gc.PushMode(GameState::Battle, this);
  gc.PauseGame(false);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_EQ(LastFlag("dPad"), 1);
  gc.PopMode(battle);
  EXPECT_EQ(gc.state(), GameState::Cutscene);
}

TEST_F(ControllerStateTest, MoveButtonsFollowTheMovementModeAndAreAbsentOnPc) {
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  gc.SetMoveButtons(true);
  EXPECT_EQ(LastFlag("joyStick"), 1);
  // The unused control gets no call at all, which LastFlag reports as -1.
  EXPECT_EQ(LastFlag("dPad"), -1);
  gc.hooks.world.isGridMovement = [] { return true; };
  gc.SetMoveButtons(false);
  EXPECT_EQ(LastFlag("dPad"), 0);
  // Cleared so that an empty log proves that PC makes no call, even when asked to show the
  // buttons.
  calls.clear();
  h.engine().app().SetPlatformType(engine::PlatformType::PC);
  gc.SetMoveButtons(true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ControllerStateTest, ToggleUiActsOnlyInFreeRoam) {
  gc.EnterState(GameState::Cutscene);
  // Outside free roam the call is dropped completely; not one widget is touched.
  gc.ToggleUI(true);
  EXPECT_TRUE(calls.empty());
  gc.EnterState(GameState::FreeRoam);
  gc.ToggleUI(true);
  for (const char* widget : {"topButton", "hotBar", "interact"}) {
    EXPECT_EQ(LastFlag(widget), 1) << widget;
  }
  EXPECT_EQ(LastFlag("pullOut"), 0);  // only on the watch
}

TEST_F(ControllerStateTest, ToggleUiKeepsMoveButtonsHiddenWhileLyingDown) {
  h.engine().app().SetPlatformType(engine::PlatformType::Watch);
  // Lying down holds back only the move buttons; the pull-out still appears.
  gc.hooks.world.isLayingDown = [] { return true; };
  gc.ToggleUI(true);
  EXPECT_EQ(LastFlag("joyStick"), 0);
  EXPECT_EQ(LastFlag("pullOut"), 1);
}

TEST_F(ControllerStateTest, ToggleAllTopUiSwapsTheHotBarForThePullOutOnTheWatch) {
  // Unlike ToggleUI, this one also works outside free roam, here in a battle.
  gc.EnterState(GameState::Battle);
  gc.ToggleAllTopUI(false);
  EXPECT_EQ(LastFlag("hotBar"), 0);
  EXPECT_EQ(LastFlag("pullOut"), -1);
  // Without this, the earlier hotBar(off) would still be found and the -1 below could not hold.
  calls.clear();
  h.engine().app().SetPlatformType(engine::PlatformType::Watch);
  gc.ToggleAllTopUI(true);
  EXPECT_EQ(LastFlag("hotBar"), -1);
  EXPECT_EQ(LastFlag("pullOut"), 1);
  EXPECT_EQ(LastFlag("joyStick"), 1);
  // The interact button is switched last, after the joystick and the pull-out.
  EXPECT_EQ(calls.back(), "interact(on)");
}

TEST_F(ControllerStateTest, CutsceneAndFreeRoamStates) {
  gc.StartCutsceneState();
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  EXPECT_EQ(LastFlag("interact"), 0);  // hidden: it came from free roam
  EXPECT_TRUE(Called("cancelMove"));
  gc.StartFreeRoamState();
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_EQ(LastFlag("interact"), 1);
}

TEST_F(ControllerStateTest, MoveButtonsWaitForTheFirstFrame) {
  // Set-up code plugs hooks in after the object is made; the first frame sees them all.
  h.engine().app().SetPlatformType(engine::PlatformType::Mobile);
  EXPECT_EQ(Count("joyStick(on)"), 0);
  // Three frames but one call: the buttons are shown on the first frame and not repeated on later
  // ones.
  h.Step(3);
  EXPECT_EQ(Count("joyStick(on)"), 1);
}

// The events of parts still to come: the controller's handlers hear them from its first
// frame, beside any other subscriber.
struct EventCase {
  const char* name;
  GameState from;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
  // events as an argument instead.
  void (*fire)(game::GameEvents&);
  GameState expected;
};

TEST_F(ControllerStateTest, TheControllersEventsReachItAndEveryOtherSubscriber) {
  const EventCase cases[] = {
      {"battle won", GameState::Battle,
       [](game::GameEvents& e) { e.OnBattleOver.Invoke(true, true); }, GameState::FreeRoam},
      {"evolution starts", GameState::Cutscene,
       [](game::GameEvents& e) { e.OnStartEvolution.Invoke(); }, GameState::Evolution},
      {"shop opens", GameState::FreeRoam, [](game::GameEvents& e) { e.OnShopStart.Invoke(); },
       GameState::Shop},
      {"shop closes", GameState::Shop, [](game::GameEvents& e) { e.OnShopFinish.Invoke(); },
       GameState::FreeRoam},
  };
  int others = 0;
  auto count = [&others] { ++others; };
  // This event carries two bools, so it needs its own lambda; the other three share count, which
  // takes no arguments.
  gc.events.OnBattleOver.Subscribe([&others](bool, bool) { ++others; });
  gc.events.OnStartEvolution.Subscribe(count);
  gc.events.OnShopStart.Subscribe(count);
  gc.events.OnShopFinish.Subscribe(count);
  // The test's subscribers are in place before the first frame, when the controller adds its own
  // handlers.
  Start();
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    gc.EnterState(c.from);
    // Compared after each event, so every row proves exactly one call to the other subscriber.
    const int before = others;
    c.fire(gc.events);
    EXPECT_EQ(gc.state(), c.expected);
    EXPECT_EQ(others, before + 1);
  }
}

TEST_F(ControllerStateTest, EventsBeforeTheFirstFrameDoNotReachTheController) {
  gc.EnterState(GameState::Battle);
  // Nobody listens yet, and the event is not kept for later: after Start the state changes only
  // because it is fired again.
  gc.events.OnBattleOver.Invoke(true, false);
  EXPECT_EQ(gc.state(), GameState::Battle);
  Start();
  gc.events.OnBattleOver.Invoke(true, false);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

TEST_F(ControllerStateTest, EveryStateChangePassesOnePlace) {
  std::vector<std::pair<GameState, GameState>> changes;
  gc.OnStateChanged.Subscribe(
      [&changes](GameState from, GameState to) { changes.emplace_back(from, to); });
  gc.StartCutsceneState();
  gc.OnShowDialog();
  gc.OnCloseDialog();
  gc.StartDialogState();
  gc.StartDialogState();  // no change, no call
  gc.StartFreeRoamState();
  // Six calls give five changes, since the repeated StartDialogState adds no pair. Going to free
  // roam from the dialogue is one direct change, without passing through the cutscene underneath.
  const std::vector<std::pair<GameState, GameState>> expected = {
      {GameState::FreeRoam, GameState::Cutscene},
      {GameState::Cutscene, GameState::Dialog},
      {GameState::Dialog, GameState::Cutscene},
      {GameState::Cutscene, GameState::Dialog},
      {GameState::Dialog, GameState::FreeRoam}};
  EXPECT_EQ(changes, expected);
}

TEST_F(ControllerStateTest, TheSingletonIsClearedWithItsObject) {
  EXPECT_EQ(game::GameController::Instance, &gc);
  h.engine().Destroy(gc.gameObject());
  // After this gc refers to a destroyed object, so only the static Instance is looked at.
  h.engine().FlushDestroys();
  EXPECT_EQ(game::GameController::Instance, nullptr);
}

TEST_F(ControllerStateTest, SetCurrentSceneKeepsThePreviousOne) {
  // Fader merely serves as a component to point at; two of them are needed to tell current from
  // previous.
  auto& a = h.engine().CreateObject("A").AddComponent<game::Fader>();
  auto& b = h.engine().CreateObject("B").AddComponent<game::Fader>();
  gc.SetCurrentScene(&a);
  gc.SetCurrentScene(&b);
  EXPECT_EQ(gc.currentScene.Get(), &b);
  EXPECT_EQ(gc.prevScene.Get(), &a);
}

}  // namespace
}  // namespace coretest
