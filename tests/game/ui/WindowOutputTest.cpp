/*
 * Times the notices of the output window: the panel grows in, stays, shrinks, and the window
 * hides. The fixture gets the window from CreateDialogueUi over a new core, marks the game as
 * started and runs one frame. The tests then post notices, directly or through the core's hook,
 * and read the phase from the panel's scale and the text's alpha as they step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/OutputWindow.h"
#include "testkit/Harness.h"

namespace {

using Notices = std::vector<std::string>;

class WindowOutputTest : public ::testing::Test {
 protected:
  WindowOutputTest()
      : gc(game::CreateGameCore(h.engine())),
        output(game::CreateDialogueUi(h.engine(), gc).output) {
    gc.gameStarted = true;
    h.Step();
  }

  // 0 when a notice has just arrived, 1 while it stays, and between the two as it grows or
  // shrinks.
  float PanelScale() const { return output.backFaderImg->localScale.x; }

  testkit::Harness h;
  game::GameController& gc;
  game::OutputWindow& output;
};

TEST_F(WindowOutputTest, StartsClosed) {
  EXPECT_FALSE(output.gameObject().activeSelf());
  EXPECT_TRUE(output.CurrentNotices().empty());
}

TEST_F(WindowOutputTest, ANoticeGrowsInStaysFiveSecondsAndShrinksAway) {
  output.LocalMessage("No items in storage");
  EXPECT_EQ(output.CurrentNotices(), Notices{"No items in storage"});
  EXPECT_FLOAT_EQ(PanelScale(), 0.f);
  EXPECT_FLOAT_EQ(output.textInstance->color.a, 0.f);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelScale(), 1.f);
  EXPECT_FLOAT_EQ(output.textInstance->color.a, 1.f);
  // 4.9 s in all, just before the shrinking begins.
  h.StepSeconds(4.4f);
  EXPECT_FLOAT_EQ(PanelScale(), 1.f);
  h.StepSeconds(0.35f);  // 5.25 s: shrinking, the text still opaque
  EXPECT_LT(PanelScale(), 1.f);
  EXPECT_GT(PanelScale(), 0.f);
  EXPECT_FLOAT_EQ(output.textInstance->color.a, 1.f);
  EXPECT_EQ(output.CurrentNotices(), Notices{"No items in storage"});
  h.StepSeconds(0.3f);  // 5.55 s
  EXPECT_TRUE(output.CurrentNotices().empty());
  EXPECT_FALSE(output.gameObject().activeSelf());
}

TEST_F(WindowOutputTest, NoticeTimeIsRealTime) {
  // A scale of 0 stops scaled time, so the notice can only run out on real time; 5.6 s just
  // exceeds its whole length.
  h.engine().time().timeScale = 0;
  output.LocalMessage("Paused");
  h.StepSeconds(5.6f);
  EXPECT_TRUE(output.CurrentNotices().empty());
}

// Left to the first notice's sequence, the window would hide 5.5 s after the first open
// and cut the second notice short.
TEST_F(WindowOutputTest, ASecondNoticeReplacesTheFirstAndGetsItsFullTime) {
  output.LocalMessage("First");
  h.StepSeconds(3.f);
  output.LocalMessage("Second");
  // The new notice replaces the old one at once and does not queue behind it.
  EXPECT_EQ(output.CurrentNotices(), Notices{"Second"});
  h.StepSeconds(3.f);  // 6 s after the first
  EXPECT_EQ(output.CurrentNotices(), Notices{"Second"});
  EXPECT_FLOAT_EQ(PanelScale(), 1.f);
  h.StepSeconds(2.6f);  // 5.6 s after the second
  EXPECT_TRUE(output.CurrentNotices().empty());
}

TEST_F(WindowOutputTest, LocalMessageOfTheSaveManagerShowsANotice) {
  // The fixture does not set this hook itself; it is in place once the dialogue windows have been
  // made.
  gc.hooks.ui.localMessage("Items retrieved");
  EXPECT_EQ(output.CurrentNotices(), Notices{"Items retrieved"});
}

TEST_F(WindowOutputTest, TextColourCanBeSet) {
  output.SetTextColor(engine::Color{1, 0, 0, 1});
  output.LocalMessage("Warning");
  // Growing in changes the text's alpha, and the red set beforehand has to survive that.
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(output.textInstance->color.r, 1.f);
  EXPECT_FLOAT_EQ(output.textInstance->color.g, 0.f);
}

}  // namespace
