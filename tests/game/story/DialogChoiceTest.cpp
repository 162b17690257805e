/*
 * Takes a question through the dialogue manager to its choice box and checks what each kind of
 * input picks. Ask starts the text, waits until it is typed and confirms it with Space, which
 * opens the box. A key, a gamepad button, a tap or a direct ChooseChoice call then answers, and
 * the callback adds the chosen index to picks. That answer is handled on a frame, so the tests
 * step before they read picks.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"
#include "game/story/DialogFixture.h"

namespace dialogtest {
namespace {

using game::GameState;

class DialogChoiceTest : public DialogFixture {
 protected:
  void SetUp() override {
    // ShowDialogText does not change the game state itself, so the tests enter Dialog by hand.
    gc.EnterState(GameState::Dialog);
    h.engine().input().LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
  }

  // Asks and goes on to the choice box.
  void Ask(std::vector<std::string> choices) {
    // Needs at least two choices; with fewer no box opens and the last assertion fails. A failed
    // assertion leaves only this helper, and the calling test goes on.
    Run(dm.ShowDialogText("Which one?", true, true, std::move(choices),
                          [this](int i) { picks.push_back(i); }));
    ASSERT_TRUE(FinishTyping());
    h.Tap(engine::Key::Space);
    ASSERT_TRUE(ChoicesShown());
  }

  std::string Dump() {
    engine::JsonWriter w;
    w.BeginObject();
    // Writes its keys into an object that the caller has already opened and must close.
    game::WriteDialogDump(dm, ui.output, w);
    w.EndObject();
    return w.str();
  }

  // Down for a frame, then up for a frame, so the next press is a new one.
  void Press(engine::Key key) {
    h.Tap(key);
    h.Step();
  }

  std::vector<int> picks;
};

TEST_F(DialogChoiceTest, KeysMoveThroughTheChoicesAndSubmitPicks) {
  Ask({"Red", "Green", "Blue"});
  EXPECT_EQ(dm.choiceBox->FocusedChoice(), 0);
  Press(engine::Key::Down);
  Press(engine::Key::Down);
  EXPECT_EQ(dm.choiceBox->FocusedChoice(), 2);
  Press(engine::Key::Down);  // no wrap past the last
  EXPECT_EQ(dm.choiceBox->FocusedChoice(), 2);
  Press(engine::Key::Up);
  // Three, not four: two moves down and one up make the sound, while the press that could not go
  // past the last choice is silent.
  EXPECT_EQ(h.audio().PlayCount("menu_move"), 3);
  Press(engine::Key::Return);
  EXPECT_EQ(picks, std::vector<int>{1});
  EXPECT_FALSE(ChoicesShown());
  EXPECT_FALSE(dm.isShowing);
  EXPECT_EQ(h.audio().PlayCount("menu_confirm"), 1);
}

TEST_F(DialogChoiceTest, GamepadPicksTheFocusedChoice) {
  Ask({"Yes", "No"});
  engine::Input& input = h.engine().input();
  input.SetGamepadCount(1);
  // Each button change gets its own frame, so that the press and the release are both seen.
  input.SetGamepadButton(engine::GamepadButton::DPadDown, true);
  h.Step();
  input.SetGamepadButton(engine::GamepadButton::DPadDown, false);
  h.Step();
  input.SetGamepadButton(engine::GamepadButton::South, true);
  h.Step();
  input.SetGamepadButton(engine::GamepadButton::South, false);
  h.Step();
  EXPECT_EQ(picks, std::vector<int>{1});
}

TEST_F(DialogChoiceTest, ATapPicksTheTouchedChoice) {
  Ask({"Seeds", "Tools", "Nothing"});
  TapAt(ChoiceCentre(2));
  h.Step();
  EXPECT_EQ(picks, std::vector<int>{2});
  EXPECT_FALSE(dm.isShowing);
}

TEST_F(DialogChoiceTest, FewerThanTwoChoicesAskNothing) {
  // Both an empty list and a single choice count as a plain statement: Space closes the text and
  // the callback is never called.
  for (std::vector<std::string> choices : {std::vector<std::string>{}, {"Only"}}) {
    Run(dm.ShowDialogText("Statement.", true, true, choices,
                          [this](int i) { picks.push_back(i); }));
    ASSERT_TRUE(FinishTyping());
    h.Tap(engine::Key::Space);
    h.Step();
    EXPECT_FALSE(ChoicesShown());
    EXPECT_FALSE(dm.isShowing);
  }
  EXPECT_TRUE(picks.empty());
}

TEST_F(DialogChoiceTest, ADialogEndsWithItsChoices) {
  Run(dm.ShowDialog(game::Dialog{{"One.", "Two."}}, {"Stay", "Go"},
                    [this](int i) { picks.push_back(i); }));
  h.Step();
  for (int line = 0; line < 2; ++line) {
    ASSERT_TRUE(FinishTyping());
    // The box may open only after the last line is confirmed, so it is still hidden once each line
    // is typed.
    EXPECT_FALSE(ChoicesShown());
    h.Tap(engine::Key::Space);
  }
  ASSERT_TRUE(ChoicesShown());
  EXPECT_EQ(gc.state(), GameState::Dialog);
  dm.choiceBox->ChooseChoice(0);
  h.Step();
  EXPECT_EQ(picks, std::vector<int>{0});
  EXPECT_FALSE(dm.isShowing);
}

// More choices than buttons could never be picked: the box shows what fits and says so.
TEST_F(DialogChoiceTest, ChoicesBeyondTheButtonsAreLeftOut) {
  Ask({"a", "b", "c", "d", "e", "f"});
  EXPECT_EQ(dm.choiceBox->ShownChoices(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(h.errors().empty());
  // Both indices are outside the four shown choices, even though six were asked for. They must be
  // ignored and leave the question open, so that the valid pick below still counts.
  dm.choiceBox->ChooseChoice(5);
  dm.choiceBox->ChooseChoice(-1);
  h.Step();
  EXPECT_TRUE(picks.empty());
  dm.choiceBox->ChooseChoice(3);
  h.Step();
  EXPECT_EQ(picks, std::vector<int>{3});
}

TEST_F(DialogChoiceTest, DumpShowsTheLineTheChoicesAndTheFocus) {
  // The whole text is compared, which also fixes the key order, the indentation and -1 as the
  // focus when no box is open.
  EXPECT_EQ(Dump(), std::string(R"({
  "dialog": {
    "open": false,
    "text": "",
    "choices": [],
    "selected": -1
  },
  "messages": []
}
)"));
  Ask({"Yes", "No"});
  Press(engine::Key::Down);
  gc.hooks.ui.localMessage("Bag is full");
  // Only fragments are looked for here, so a failure prints the whole dump to show what was there
  // instead.
  std::string dump = Dump();
  EXPECT_NE(dump.find(R"("open": true)"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("text": "Which one?")"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("choices": [)"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("selected": 1)"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("Bag is full")"), std::string::npos) << dump;
}

}  // namespace
}  // namespace dialogtest
