/*
 * Follows dialogue texts from request to close: they queue behind the one on screen, type out,
 * wait for a press and then let their caller go on. Whole dialogs also switch the controller's
 * state and back through the show and close events, while single texts leave it alone. Key presses
 * reach the manager through the controller's dialog frame, so the tests begin in the Dialog state
 * and change it where the state itself matters.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/seq/Wait.h"
#include "game/story/DialogFixture.h"
#include "game/story/SignPost.h"

namespace dialogtest {
namespace {

using game::GameState;

class DialogFlowTest : public DialogFixture {
 protected:
  void SetUp() override { gc.EnterState(GameState::Dialog); }

  // Ends the text on screen as a player would. The press has to come after the typing is done, and
  // the extra frame lets the waiting coroutine resume and a queued text start. A failed assertion
  // leaves only this helper, not the calling test.
  void GoOn() {
    ASSERT_TRUE(FinishTyping());
    h.Tap(engine::Key::Space);
    h.Step();
  }

  // The entry is written once the awaited text is finished, so the log shows when each caller was
  // released. The text is taken by value because the coroutine outlives the call that made it; log
  // is borrowed and must be alive whenever the coroutine resumes.
  engine::Co SayAndLog(std::string text, std::vector<std::string>* log) {
    co_await dm.ShowDialogText(text, true, true);
    log->push_back(text + " done");
  }
};

TEST_F(DialogFlowTest, TwoRequestsInOneFrameAreShownOneAfterTheOther) {
  std::vector<std::string> log;
  Run(SayAndLog("First caller", &log));
  Run(SayAndLog("Second caller", &log));
  // No Step has run yet: starting the coroutine already puts its text up, and the second request
  // finds the box taken.
  EXPECT_EQ(dm.currentText(), "First caller");
  h.Step(30);
  EXPECT_EQ(dm.currentText(), "First caller");
  GoOn();
  EXPECT_EQ(log, std::vector<std::string>{"First caller done"});
  // The next text takes over within the same GoOn, so isShowing stays true between the two
  // callers.
  EXPECT_EQ(dm.currentText(), "Second caller");
  EXPECT_TRUE(dm.isShowing);
  GoOn();
  EXPECT_EQ(log, (std::vector<std::string>{"First caller done", "Second caller done"}));
  EXPECT_FALSE(dm.isShowing);
}

TEST_F(DialogFlowTest, ADialogSwitchesTheGameStateAndBack) {
  gc.EnterState(GameState::Cutscene);
  Run(dm.ShowDialog(game::Dialog{{"Hello."}}));
  EXPECT_EQ(gc.state(), GameState::Cutscene) << "the state changes at the end of the frame";
  h.Step();
  EXPECT_EQ(gc.state(), GameState::Dialog);
  // Dialog lies on top of Cutscene in the mode stack, which is how the close finds its way back to
  // the state before it.
  EXPECT_EQ(gc.modes().BelowTop(), GameState::Cutscene);
  GoOn();
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  EXPECT_FALSE(BoxShown());
}

TEST_F(DialogFlowTest, ASingleTextLeavesTheStateToItsCaller) {
  gc.EnterState(GameState::Cutscene);
  Say("Just this.");
  ASSERT_TRUE(FinishTyping());
  EXPECT_EQ(gc.state(), GameState::Cutscene);
  // The state is Cutscene here, so the press is handed to the manager directly instead of going as
  // a key through the controller's dialog frame.
  dm.DialogPressed();
  h.Step();
  EXPECT_FALSE(dm.isShowing);
  EXPECT_EQ(gc.state(), GameState::Cutscene);
}

// Even with no lines the two events come as a pair, once each. The controller changes state on
// them, so a show without its close would leave the game in Dialog instead of back in FreeRoam.
TEST_F(DialogFlowTest, AnEmptyDialogRaisesBothEventsAndClosesAtOnce) {
  int shown = 0;
  int closed = 0;
  dm.OnShowDialog.Subscribe([&] { ++shown; });
  dm.OnCloseDialog.Subscribe([&] { ++closed; });
  gc.EnterState(GameState::FreeRoam);
  Run(dm.ShowDialog(game::Dialog{}));
  h.Step();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dm.isShowing);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

TEST_F(DialogFlowTest, ATextWithoutAutoCloseHoldsTheBoxUntilClosed) {
  std::vector<std::string> log;
  Say("Stays up.", true, false);
  Run(SayAndLog("Waits", &log));
  // The press ends the wait for input but not the text's hold on the box: without autoClose the
  // queue moves on only after CloseDialog.
  GoOn();
  h.Step(10);
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(dm.currentText(), "Stays up.");
  dm.CloseDialog();
  h.Step();
  EXPECT_EQ(dm.currentText(), "Waits");
}

// Texts the manager runs for callers that do not wait: closing the one on screen must not
// drop the one waiting its turn.
TEST_F(DialogFlowTest, ClosingTheManagersOwnTextKeepsTheQueuedOne) {
  dm.StartDialogText("Too hard to break.", true, true);
  dm.StartDialogText("Still too hard.", true, true);
  EXPECT_EQ(dm.currentText(), "Too hard to break.");
  GoOn();
  EXPECT_EQ(dm.currentText(), "Still too hard.");
  EXPECT_TRUE(dm.isShowing);
}

TEST_F(DialogFlowTest, CloseCancelsTheManagersOwnTextOnScreen) {
  engine::SeqHandle own = dm.StartDialogText("Closed early.", true, true);
  h.Step(3);
  dm.CloseDialog();
  // The coroutine is stopped inside CloseDialog itself, with no Step in between, and the typing
  // flag is cleared along with it.
  EXPECT_FALSE(own.IsRunning());
  EXPECT_FALSE(dm.isShowing);
  EXPECT_FALSE(dm.isTyping);
}

TEST_F(DialogFlowTest, TheMarkerHoversOverTheSpeakerWhileItTalks) {
  engine::GameObject& npc = h.engine().CreateObject("Townsperson");
  npc.SetPosition({4.5f, 7.5f});
  Run(dm.ShowDialogText("Nice day.", true, true, {}, nullptr, "Oren",
                        engine::Ref<engine::GameObject>(npc)));
  ASSERT_TRUE(dm.talkBubbles->activeSelf());
  EXPECT_FLOAT_EQ(dm.talkBubbles->Position().x, 4.5f);
  // The marker sits one unit above the speaker: 7.5 + 1 = 8.5.
  EXPECT_FLOAT_EQ(dm.talkBubbles->Position().y, 8.5f);
  EXPECT_EQ(dm.dialogName->text, "Oren");
  GoOn();
  EXPECT_FALSE(dm.talkBubbles->activeSelf());
  EXPECT_FALSE(dm.speaker);
}

TEST_F(DialogFlowTest, ASignShowsItsTextWithoutTitleOrMarker) {
  // A title left from an earlier talk, so that the empty name below proves the sign clears it.
  dm.dialogName->text = "Left over";
  engine::GameObject& object = h.engine().CreateObject("Sign");
  auto& sign = object.AddComponent<game::SignPost>();
  sign.signText = "North: the farm.";
  EXPECT_TRUE(sign.CanInteract());
  EXPECT_TRUE(sign.ReturnToFreeRoam());
  engine::SeqHandle reading = Run(sign.Interact());
  EXPECT_EQ(dm.currentText(), "North: the farm.");
  EXPECT_EQ(dm.dialogName->text, "");
  EXPECT_FALSE(dm.talkBubbles->activeSelf());
  GoOn();
  EXPECT_FALSE(reading.IsRunning());
  EXPECT_FALSE(dm.isShowing);
}

// The core's questions (the death pack) go through its hook: wait for input, close by
// themselves, hand the pick back.
engine::Co AskCo(game::GameController* gc, std::vector<std::string> choices,
                 std::optional<int>* choice, bool* answered) {
  *choice = co_await gc->hooks.dialogue.showDialogText("You found your items!", choices);
  *answered = true;
}

TEST_F(DialogFlowTest, TheCoresQuestionHookReturnsThePick) {
  std::optional<int> choice;
  bool answered = false;
  engine::SeqHandle asked = Run(AskCo(&gc, {"Take All", "Cancel"}, &choice, &answered));
  GoOn();
  ASSERT_TRUE(ChoicesShown());
  // Choices count from 0, so 1 is "Cancel". They appear only after the text has been typed and the
  // press in GoOn has come.
  dm.choiceBox->ChooseChoice(1);
  h.Step();
  EXPECT_TRUE(answered);
  EXPECT_EQ(choice, 1);
  EXPECT_FALSE(asked.IsRunning());
  EXPECT_FALSE(dm.isShowing);
}

TEST_F(DialogFlowTest, TheCoresQuestionWithoutChoicesGivesNoPick) {
  // Starts with a value, so that the empty result at the end must have come from the hook.
  std::optional<int> choice = -1;
  bool answered = false;
  Run(AskCo(&gc, {}, &choice, &answered));
  GoOn();
  h.Step();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(choice.has_value());
}

TEST_F(DialogFlowTest, TheControllerForwardsItsDialogFrame) {
  Say("Forwarded.");
  ASSERT_TRUE(FinishTyping());
  h.Tap(engine::Key::E);  // reaches HandleUpdate only through the controller's hook
  h.Step();
  EXPECT_FALSE(dm.isShowing);
}

// The dialogue's events have any number of subscribers: the controller is one of them.
TEST(DialogWiring, OtherSubscribersHearTheEventsBesideTheController) {
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::DialogueUi ui = game::CreateDialogueUi(h.engine(), gc);
  int shown = 0;
  // Subscribed before the first Step, in which the controller adds its own handler; that later
  // subscription must not push this one out.
  ui.dialogue.OnShowDialog.Subscribe([&shown] { ++shown; });
  gc.gameStarted = true;
  h.Step();
  h.engine().scheduler().Start(ui.dialogue.ShowDialog(game::Dialog{{"Hi."}}));
  h.Step();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(gc.state(), GameState::Dialog);
}

}  // namespace
}  // namespace dialogtest
