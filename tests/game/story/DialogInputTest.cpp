/*
 * Checks what moves a dialogue on or ends it: keys, gamepad controls and a tap on the box, and
 * what becomes of a press made too early. SetUp puts the controller in its Dialog state; a test
 * then starts text with Say or Run, steps the harness frame by frame and reads the result from dm.
 * A press needs a further step after it before its effect is checked, because the waiting dialogue
 * only runs on when a frame is stepped.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/ui/UiRect.h"
#include "game/story/DialogFixture.h"

namespace dialogtest {
namespace {

using game::GameState;

class DialogInputTest : public DialogFixture {
 protected:
  void SetUp() override { gc.EnterState(GameState::Dialog); }
};

TEST_F(DialogInputTest, PressWhileASingleTextTypesDoesNotEndIt) {
  // Sixty letters keep the typing going well past the frame of the tap; a short text could be done
  // by then.
  Say(std::string(60, 'x'));
  h.Tap(engine::Key::Space);
  ASSERT_TRUE(dm.isTyping);
  ASSERT_TRUE(FinishTyping());
  h.Step(5);
  EXPECT_TRUE(BoxShown()) << "the press made while typing was taken";
  EXPECT_TRUE(dm.waitForInput);

  h.Tap(engine::Key::Space);
  h.Step();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(dm.isShowing);
}

// The keys only reach the box through the controller's Dialog state.
TEST_F(DialogInputTest, KeysGoOnOnlyInTheDialogState) {
  gc.EnterState(GameState::FreeRoam);
  Say("Short.");
  ASSERT_TRUE(FinishTyping());
  h.Tap(engine::Key::Space);
  h.Step();
  EXPECT_TRUE(dm.isShowing);

  gc.EnterState(GameState::Dialog);
  // The same text is still open, so only the change of state can explain why this press ends it.
  h.Tap(engine::Key::E);
  h.Step();
  EXPECT_FALSE(dm.isShowing);
}

TEST_F(DialogInputTest, BoundGoOnControlsEndAText) {
  h.engine().input().LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
  struct Control {
    const char* name;
    // True presses the control and false lets it go, which lets buttons, an axis and a key share
    // one loop.
    std::function<void(bool)> set;
  };
  engine::Input& input = h.engine().input();
  input.SetGamepadCount(1);
  const Control controls[] = {
      {"gamepad south", [&](bool d) { input.SetGamepadButton(engine::GamepadButton::South, d); }},
      {"gamepad right trigger",
       [&](bool d) { input.SetGamepadAxis(engine::GamepadAxis::RightTrigger, d ? 1.f : 0.f); }},
      {"return", [&](bool d) { input.SetKey(engine::Key::Return, d); }},
  };
  for (const Control& c : controls) {
    Say("Go on.");
    ASSERT_TRUE(FinishTyping()) << c.name;
    c.set(true);
    h.Step();
    // The release gets a frame of its own, so the next control starts from no input and counts as
    // a new press.
    c.set(false);
    h.Step();
    EXPECT_FALSE(dm.isShowing) << c.name;
    h.Step();
  }
}

// The on-screen button (a tap on the box) works whatever the state.
TEST_F(DialogInputTest, TapOnTheBoxGoesOnInAnyState) {
  gc.EnterState(GameState::Cutscene);
  Say("Tap me.");
  ASSERT_TRUE(FinishTyping());
  // The layout is brought up to date before the rect is read, so the tap lands on the box as it
  // now stands.
  h.engine().ui().Prepare();
  engine::Vec2 centre = dm.dialogBox->GetComponent<engine::UiRect>()->worldRect().Center();
  TapAt(centre);
  h.Step();
  EXPECT_FALSE(dm.isShowing);
}

TEST_F(DialogInputTest, PressDuringALineBringsTheNextAsSoonAsItIsTyped) {
  // Thirty letters at 100 a second take 0.3 s, or 18 frames, so the tap below falls inside the
  // typing.
  dm.lettersPerSecond = 100;
  game::Dialog dialog{{std::string(30, 'a'), "Second line."}};
  Run(dm.ShowDialog(dialog));
  h.Step();  // past the end-of-frame wait
  ASSERT_EQ(dm.currentText(), dialog.lines[0]);
  ASSERT_TRUE(dm.isTyping);
  h.Tap(engine::Key::Space);
  ASSERT_TRUE(dm.isTyping);
  // No second tap follows: the press made during the typing is kept and brings the next line,
  // whereas a single text drops it.
  ASSERT_TRUE(h.RunUntil([this] { return !dm.isTyping; }));
  h.Step();
  EXPECT_EQ(dm.currentText(), "Second line.");
}

TEST_F(DialogInputTest, WithoutAPressTheLineStays) {
  game::Dialog dialog{{"First.", "Second."}};
  Run(dm.ShowDialog(dialog));
  // Two seconds is far longer than six letters need, so the line stays because it waits and not
  // because it still types.
  h.Step(120);
  EXPECT_EQ(dm.currentText(), "First.");
  h.Tap(engine::Key::Space);
  h.Step();
  EXPECT_EQ(dm.currentText(), "Second.");
}

// Without waiting for input the text stays one second of game time, then the question.
TEST_F(DialogInputTest, NoInputTextPausesInGameTimeBeforeTheChoices) {
  h.engine().time().timeScale = 0.5f;
  // No choice has the index -1, so the last check proves that showing the choices picks none. The
  // callback holds its own share of the value and does not depend on this local.
  auto picked = std::make_shared<int>(-1);
  Run(dm.ShowDialogText("Well?", false, true, {"Yes", "No"}, [picked](int i) { *picked = i; }));
  ASSERT_TRUE(FinishTyping());
  h.Step(110);  // 110 / 60 real s = 0.92 s of game time
  EXPECT_FALSE(ChoicesShown());
  // 122 frames are 2.03 real seconds, or 1.02 s at half speed, so the pause is over. Counted in
  // real time it would have ended after 60 frames.
  h.Step(12);
  EXPECT_TRUE(ChoicesShown());
  EXPECT_EQ(*picked, -1);
}

}  // namespace
}  // namespace dialogtest
