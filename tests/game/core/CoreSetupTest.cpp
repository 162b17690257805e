/*
 * Exercises the game core after setup: clock and date labels, light, day parsing, the JSON dump
 * and the screen fader. The tests share the fixture's controller and harness, and game time moves
 * only when a test steps the harness, so a fade or clock tick has to be stepped through before its
 * result is checked.
 */
#include "CoreFixture.h"
#include "engine/data/JsonWriter.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace coretest {
namespace {

class CoreSetupTest : public CoreFixture {};

TEST_F(CoreSetupTest, ANewGameStartsOnDayOneAtSixWithTheClockRunning) {
  // Values left from an earlier game, so that the checks for day 1 and year 0 prove that setup
  // resets them.
  gc.clock.currGameDay = 90;
  gc.clock.currGameYears = 4;
  game::SetUpNewGameCore(gc);
  EXPECT_TRUE(gc.GameStarted());
  EXPECT_TRUE(gc.days().ClockRunning());
  EXPECT_EQ(gc.clock.currGameDay, 1);
  EXPECT_EQ(gc.clock.currGameYears, 0);
  EXPECT_EQ(gc.days().timeText, "6:00");
  EXPECT_EQ(gc.days().dateText, "Mon, 1");
  // Long enough for one clock tick, which moves the time by five minutes, from 6:00 to 6:05.
  h.StepSeconds(9.7f);
  EXPECT_EQ(gc.days().timeText, "6:05");
}

TEST_F(CoreSetupTest, TheClockAndDateLabelsShowTheClock) {
  ASSERT_TRUE(gc.days().timeLabel);
  ASSERT_TRUE(gc.days().dateLabel);
  game::SetUpNewGameCore(gc, game::GameTime{9, 5}, 8);
  EXPECT_EQ(gc.days().timeLabel->text, "9:05");
  EXPECT_EQ(gc.days().dateLabel->text, "Mon, 8");
}

TEST_F(CoreSetupTest, TheFaderDrivesItsImageAndLabel) {
  game::Fader& fader = *gc.fader;
  gc.StartCo(gc.FadeCo(true));  // shown: finds its image and label
  ASSERT_TRUE(fader.image);
  ASSERT_TRUE(fader.text);
  fader.SetFaderText("Tue, 2");
  h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(fader.image->color.a, 1);
  EXPECT_EQ(fader.text->text, "Tue, 2");
}

TEST_F(CoreSetupTest, SettingTheTimeShowsItsLightAtOnce) {
  game::SetUpNewGameCore(gc);
  game::SetClockTime(gc, {21, 30});
  EXPECT_NEAR(Light(), 0.419f, 1e-4f);
  EXPECT_EQ(gc.days().timeText, "21:30");
  EXPECT_EQ(LastFlag("playerLight"), 1);
  // Day 36 shows as day 1 again, and since 35 days are five whole weeks, the weekday is Monday as
  // well.
  game::SetClockDay(gc, 36);
  EXPECT_EQ(gc.days().dateText, "Mon, 1");
}

TEST_F(CoreSetupTest, DayText) {
  std::string error;
  EXPECT_EQ(game::ParseDayText("1", error), 1);
  EXPECT_EQ(game::ParseDayText("140", error), 140);
  // Covers both neighbours of the range, a negative number, empty text, trailing letters and a
  // fraction. The error is cleared each round so that an earlier message cannot satisfy the check.
  for (const char* bad : {"0", "141", "-3", "", "12a", "1.5"}) {
    error.clear();
    EXPECT_FALSE(game::ParseDayText(bad, error)) << bad;
    EXPECT_NE(error.find("1 to 140"), std::string::npos) << bad;
  }
}

TEST_F(CoreSetupTest, TheDumpNamesStateClockAndLight) {
  game::SetUpNewGameCore(gc, game::GameTime{21, 0}, 38);
  gc.EnterState(game::GameState::Cutscene);
  engine::JsonWriter out;
  // The dump writes members only, so the caller has to open and close the object around it.
  out.BeginObject();
  game::WriteCoreDump(gc, out);
  out.EndObject();
  const std::string& json = out.str();
  for (const char* part : {"\"gameState\": \"Cutscene\"", "\"day\": 38", "\"year\": 0",
                           "\"hour\": 21", "\"minute\": 0", "\"season\": \"Summer\"",
                           "\"weekday\": \"Wed\"", "\"timeOfDay\": \"Dusk\"", "\"light\": 0.917"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  }
}

TEST_F(CoreSetupTest, TheFaderFadesInGameTimeAndHidesWhenClear) {
  game::Fader& fader = *gc.fader;
  EXPECT_FALSE(fader.gameObject().activeSelf());
  gc.StartCo(gc.FadeCo(true));
  EXPECT_TRUE(fader.gameObject().activeSelf());
  // About half way through the fade; the wide bounds leave room for the size of a frame step.
  h.StepSeconds(0.25f);
  EXPECT_GT(fader.alpha(), 0.3f);
  EXPECT_LT(fader.alpha(), 0.7f);
  h.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(fader.alpha(), 1);
  gc.Fade(false);
  h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(fader.alpha(), 0);
  EXPECT_FALSE(fader.gameObject().activeSelf());
}

TEST_F(CoreSetupTest, AFaderDestroyedMidFadeEndsTheFadeQuietly) {
  gc.StartCo(gc.FadeCo(true));
  h.StepSeconds(0.2f);
  // The fade is still running here, so its coroutine has to cope with the fader vanishing between
  // two steps.
  h.engine().Destroy(gc.fader->gameObject());
  h.StepSeconds(1);
  EXPECT_FALSE(gc.fader);
  gc.StartCo(gc.FadeCo(false));  // no fader: nothing to do
  h.Step();
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace coretest
