/*
 * Runs the game clock inside the engine and checks what each tick causes: the shown time, the
 * light, sounds and music, lamps, and the change of day. StartAt sets up the game and performs the
 * first tick, so it comes before any stepping. After that, time moves either by stepping real
 * frames through the tick interval or by TickNow, which forces a tick in one frame. Effects are
 * read from the recorded hook calls or directly from the controller and the engine.
 */
#include <cmath>

#include "CoreFixture.h"

namespace coretest {
namespace {

using game::GameTime;

// The clock over scaled time: a tick is 9.6 s, the events fall on their minutes.
class ClockTest : public CoreFixture {
 protected:
  void StartAt(GameTime time, int day = 1) { game::SetUpNewGameCore(gc, time, day); }
  // One tick per frame: the clock's own shortcut.
  void TickNow() {
    gc.clock.doesTimeBreak = true;
    h.Step();
  }
  // Ticks until the clock shows the time, recording the light after each tick.
  void RunTo(GameTime time, int maxTicks = 300) {
    // A day has 288 ticks, so 300 is enough to reach any time on the five-minute grid, even past
    // midnight. A time off the grid ends the loop and fails the assertion instead of hanging.
    for (int i = 0; i < maxTicks && !(gc.clock.gameTime == time); ++i) TickNow();
    ASSERT_EQ(gc.clock.gameTime, time);
  }
  static std::string Hm(GameTime t) {
    return std::to_string(t.x) + ":" + (t.y < 10 ? "0" : "") + std::to_string(t.y);
  }
};

TEST_F(ClockTest, TheFirstTickShowsTheStartTimeThenEveryTickAddsFiveMinutes) {
  StartAt({5, 55});
  EXPECT_EQ(gc.days().timeText, "5:55");
  // 9.5 s stays just short of the 9.6 s interval and the next 0.2 s crosses it, so exactly one
  // tick falls between the two checks.
  h.StepSeconds(9.5f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{5, 55}));
  EXPECT_FALSE(Called("sound 0"));
  h.StepSeconds(0.2f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{6, 0}));
  EXPECT_EQ(gc.days().timeText, "6:00");
  EXPECT_EQ(Count("sound 0"), 1);
  EXPECT_TRUE(Called("sky"));
  h.StepSeconds(9.6f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{6, 5}));
}

TEST_F(ClockTest, LargeFramesTickOncePerFrameAtMost) {
  StartAt({12, 0});
  // The two frames add up to 9.0 s and then 10.0 s, so the second one alone crosses 9.6 s.
  h.engine().Step(9.0f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{12, 0}));
  h.engine().Step(1.0f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{12, 5}));
}

TEST_F(ClockTest, AStoppedTimeScaleStopsTheClock) {
  StartAt({12, 0});
  h.engine().time().timeScale = 0;
  h.StepSeconds(60);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{12, 0}));
  h.engine().time().timeScale = 2;
  // At double scale 4.9 real seconds count as 9.8 scaled ones, just over one interval. The minute
  // spent at scale 0 must have added nothing.
  h.StepSeconds(4.9f);
  EXPECT_EQ(gc.clock.gameTime, (GameTime{12, 5}));
}

TEST_F(ClockTest, TheClockWaitsForAMapAreaAndStartsOnce) {
  bool hasMap = false;
  gc.hooks.world.hasCurrentMapArea = [&hasMap] { return hasMap; };
  StartAt({12, 0});
  h.StepSeconds(20);
  EXPECT_FALSE(Called("checkTimeAndEnergy"));
  hasMap = true;
  h.Step();
  // Starting the clock again must not create a second loop; two loops would log the first tick's
  // energy check twice.
  gc.days().StartClock();
  h.Step();
  EXPECT_EQ(Count("checkTimeAndEnergy"), 1);
}

struct LightCase {
  GameTime time;
  float light;
};

TEST_F(ClockTest, TheGlobalLightFollowsEveryTick) {
  // Light changes by 0.083 a tick and is held between 0.01 and 1. At 6:30, six ticks after 6:00,
  // it is 0.093 + 6 * 0.083 = 0.591. The seventh dusk tick, 21:30, gives 1 - 7 * 0.083 = 0.419,
  // and at 21:55 the result 0.004 is raised to 0.01.
  const LightCase cases[] = {
      {{6, 0}, 0.093f},   {{6, 5}, 0.176f},  {{6, 30}, 0.591f}, {{6, 50}, 0.923f},
      {{6, 55}, 1.0f},    {{12, 0}, 1.0f},   {{21, 0}, 0.917f}, {{21, 30}, 0.419f},
      {{21, 50}, 0.087f}, {{21, 55}, 0.01f}, {{22, 0}, 0.01f},  {{3, 0}, 0.01f},
  };
  StartAt({5, 0});
  for (const LightCase& c : cases) {
    SCOPED_TRACE(Hm(c.time));
    RunTo(c.time);
    EXPECT_NEAR(Light(), c.light, 1e-4f);
  }
}

TEST_F(ClockTest, DuskDarkensTickByTick) {
  StartAt({20, 55});
  float previous = Light();
  EXPECT_FLOAT_EQ(previous, 1.0f);
  // Twelve ticks run from 21:00 to 21:55, where the light reaches its floor. A thirteenth would
  // leave it unchanged and fail the strict comparison.
  for (int i = 0; i < 12; ++i) {
    TickNow();
    SCOPED_TRACE(Hm(gc.clock.gameTime));
    EXPECT_LT(Light(), previous);
    previous = Light();
  }
}

TEST_F(ClockTest, IndoorMapsKeepTheirLight) {
  gc.hooks.world.currentMapUsesLighting = [] { return false; };
  h.engine().render().globalLightIntensity = 0.7f;
  StartAt({20, 0});
  RunTo({23, 0});
  EXPECT_FLOAT_EQ(Light(), 0.7f);
  EXPECT_FALSE(Called("theme 22:0"));  // the night theme rides on the light update
}

TEST_F(ClockTest, SoundsMusicSaleAndSkyFallOnTheirMinutes) {
  StartAt({0, 0});
  calls.clear();
  std::vector<std::string> events;
  // 288 ticks of five minutes make one whole day, from 0:05 round to 0:00, so each time of day is
  // visited once. The list is cleared before each tick so that its calls can be labelled with the
  // time that tick reached.
  for (int tick = 0; tick < 288; ++tick) {
    calls.clear();
    TickNow();
    for (const std::string& c : calls) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test for entries that carry an argument.
      if (c.rfind("sound", 0) == 0 || c.rfind("theme", 0) == 0 || c == "sell" || c == "sky") {
        events.push_back(Hm(gc.clock.gameTime) + " " + c);
      }
    }
  }
  // Each event once at its minute: the sky backdrop turns at 6:00, 8:00 and 21:00 only.
  const std::vector<std::string> expected = {"6:00 sound 0",   "6:00 sky",      "6:30 sound 0",
                                             "8:00 theme 8:0", "8:00 sky",      "19:30 sell",
                                             "21:00 sky",      "21:30 sound 7", "22:00 theme 22:0"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(gc.clock.currGameDay, 2);
}

TEST_F(ClockTest, ThePlayersLightShinesFromHalfPastNineToHalfPastSix) {
  StartAt({20, 55});
  RunTo({21, 0});
  EXPECT_EQ(LastFlag("playerLightObject"), 1);
  EXPECT_EQ(LastFlag("playerLight"), 0);  // shown, but not shining yet
  RunTo({21, 30});
  EXPECT_EQ(LastFlag("playerLight"), 1);
  EXPECT_EQ(LastFlag("mapLights"), 1);
  RunTo({6, 30});
  EXPECT_EQ(LastFlag("playerLight"), 0);
  EXPECT_EQ(LastFlag("mapLights"), 0);
  // The light object is on from 21:00 to 8:00, a wider span than the 21:30 to 6:30 in which it
  // shines.
  EXPECT_EQ(LastFlag("playerLightObject"), 1);
  RunTo({8, 0});
  EXPECT_EQ(LastFlag("playerLightObject"), 0);
}

TEST_F(ClockTest, MidnightTurnsTheDayAndRunsTheDailyResets) {
  // Day 35 ends spring, so this midnight also turns the season and the shown date restarts at 1.
  StartAt({23, 55}, 35);
  TickNow();
  EXPECT_EQ(gc.clock.gameTime, (GameTime{0, 0}));
  EXPECT_EQ(gc.clock.currGameDay, 36);
  EXPECT_EQ(gc.days().dateText, "Mon, 1");
  EXPECT_EQ(LastFlag("interact"), 0);  // the next-day screen
  h.StepSeconds(5);
  EXPECT_TRUE(Called("resetLoadables"));
  EXPECT_TRUE(Called("farmReset"));
  EXPECT_TRUE(Called("friendship"));
  EXPECT_EQ(LastFlag("interact"), 1);  // and the world interface is back
}

TEST_F(ClockTest, TheLastDayOfTheYearTurnsToTheFirst) {
  StartAt({23, 55}, 140);
  gc.clock.currGameYears = 2;
  TickNow();
  EXPECT_EQ(gc.clock.currGameDay, 1);
  EXPECT_EQ(gc.clock.currGameYears, 3);
  EXPECT_EQ(gc.GetCurrSeason(), game::Seasons::Spring);
}

TEST_F(ClockTest, TheNextDayScreenOfTheSleepMenuReplacesTheBuiltInOne) {
  gc.hooks.sleep.nextDayFader = [this] { return LoggedCo(&calls, "nextDayFader", 3); };
  StartAt({23, 55});
  TickNow();
  EXPECT_TRUE(Called("nextDayFader"));
  EXPECT_FALSE(Called("resetLoadables"));
  h.StepSeconds(3.1f);
  EXPECT_LT(IndexOf("nextDayFader done"), IndexOf("resetLoadables"));
}

TEST_F(ClockTest, WakingUpTurnsTheDayWithoutTheScreen) {
  StartAt({7, 0}, 10);
  gc.StartCo(gc.days().SetNewDay(false));
  // No frame is stepped after StartCo, so the day change and the resets must happen within the
  // call itself. The -1 below means the interact button was neither hidden nor shown.
  EXPECT_EQ(gc.clock.currGameDay, 11);
  EXPECT_TRUE(Called("resetLoadables"));
  EXPECT_EQ(LastFlag("interact"), -1);
}

TEST_F(ClockTest, EachTickRunsTheTownAndTheTirednessRules) {
  StartAt({9, 0});
  // StartAt already ran one tick, so its calls are dropped before counting the three from here.
  calls.clear();
  for (int i = 0; i < 3; ++i) TickNow();
  EXPECT_EQ(Count("npcs"), 3);
  EXPECT_EQ(Count("checkTimeAndEnergy"), 3);
  EXPECT_EQ(gc.days().timeText, "9:15");
}

}  // namespace
}  // namespace coretest
