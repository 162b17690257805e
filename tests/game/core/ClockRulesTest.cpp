/*
 * Checks GameClock's calendar and time arithmetic as plain value rules, with no engine and no
 * frames. The static helpers are called directly with minutes, hours or text; the other tests
 * build a local clock, write its public fields and read back what it derives. Stored records use a
 * dot and clock text uses a colon, with separate parsers that also fail differently. No state
 * passes between tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/core/GameClock.h"

namespace {

using game::DaysOfWeek;
using game::GameClock;
using game::GameTime;
using game::Seasons;
using game::TimeOfDay;

TEST(ClockRulesTest, FormattedTimes) {
  // Input is a count of minutes: 545 is 9 * 60 + 5 and gives "9:05", with the minute padded and
  // the hour not. Negative input gives "00:00", distinct from the "0:00" of zero, and 1500 gives
  // "25:00" because hours do not wrap at 24.
  const std::pair<int, const char*> cases[] = {{-5, "00:00"},   {0, "0:00"},     {5, "0:05"},
                                               {390, "6:30"},   {545, "9:05"},   {600, "10:00"},
                                               {1305, "21:45"}, {1435, "23:55"}, {1500, "25:00"}};
  for (auto [minutes, text] : cases) {
    EXPECT_EQ(GameClock::GetTimeFormattedString(minutes), text) << minutes;
  }
}

TEST(ClockRulesTest, TheTimeRecordRoundTripsEveryTimeOfDay) {
  GameClock clock;
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; minute += 5) {
      clock.gameTime = {hour, minute};
      // The minute is written without padding, so this loop also proves that 6:05 and 6:50 get
      // different texts; if they shared one, one of them could not come back unchanged.
      std::string text = clock.GetTimeString();
      auto back = GameClock::ParseTimeString(text);
      ASSERT_TRUE(back) << text;
      EXPECT_EQ(*back, clock.gameTime) << text;
    }
  }
  clock.gameTime = {6, 0};
  EXPECT_EQ(clock.GetTimeString(), "6.0");
  clock.gameTime = {21, 35};
  EXPECT_EQ(clock.GetTimeString(), "21.35");
}

TEST(ClockRulesTest, AMissingTimeRecordIsSixOClock) {
  std::string error;
  EXPECT_EQ(GameClock::ReadTimeRecord(std::nullopt, &error), (GameTime{6, 0}));
  // A missing record is a normal case and leaves the error empty, unlike an unreadable one, which
  // falls back to the same 6:00.
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(GameClock::ReadTimeRecord("21.35", &error), (GameTime{21, 35}));
}

// A minute off the five-minute grid would never roll over to the next hour.
TEST(ClockRulesTest, AnUnreadableTimeRecordIsReportedAndNotUsed) {
  for (const char* bad : {"6.7", "24.0", "6.60", "-1.0", "6", "6.0.0", ""}) {
    std::string error;
    EXPECT_EQ(GameClock::ReadTimeRecord(bad, &error), (GameTime{6, 0})) << bad;
    EXPECT_NE(error.find("CurrTime"), std::string::npos) << bad;
  }
}

TEST(ClockRulesTest, ClockTextForTheRunner) {
  std::string error;
  EXPECT_EQ(GameClock::ParseClockText("21:55", error), (GameTime{21, 55}));
  EXPECT_EQ(GameClock::ParseClockText("06:05", error), (GameTime{6, 5}));
  // A failed parse gives no value at all instead of a default, so the caller has to handle it. The
  // hour may have a leading zero, but the minute must still sit on the five-minute grid.
  for (const char* bad : {"6:07", "24:00", "6:60", "6", ":30", "6:3x", "-1:00", "6:-5"}) {
    error.clear();
    EXPECT_FALSE(GameClock::ParseClockText(bad, error)) << bad;
    EXPECT_NE(error.find("multiple of 5"), std::string::npos) << bad;
  }
}

struct DayCase {
  int day;
  Seasons season;
  DaysOfWeek weekday;
  const char* date;
};

TEST(ClockRulesTest, Calendar) {
  const DayCase cases[] = {
      {1, Seasons::Spring, DaysOfWeek::Mon, "Mon, 1"},
      {7, Seasons::Spring, DaysOfWeek::Sun, "Sun, 7"},
      {8, Seasons::Spring, DaysOfWeek::Mon, "Mon, 8"},
      {35, Seasons::Spring, DaysOfWeek::Sun, "Sun, 35"},
      {36, Seasons::Summer, DaysOfWeek::Mon, "Mon, 1"},
      {71, Seasons::Autumn, DaysOfWeek::Mon, "Mon, 1"},
      {105, Seasons::Autumn, DaysOfWeek::Sun, "Sun, 35"},
      {106, Seasons::Winter, DaysOfWeek::Mon, "Mon, 1"},
      {140, Seasons::Winter, DaysOfWeek::Sun, "Sun, 35"},
  };
  // A season is 35 days, exactly five weeks, so each season starts on a Monday. Day 36 has (36 -
  // 1) / 35 = 1, the second season, and (36 - 1) % 35 + 1 = 1, its first day.
  GameClock clock;
  for (const DayCase& c : cases) {
    clock.currGameDay = c.day;
    EXPECT_EQ(clock.GetCurrSeason(), c.season) << c.day;
    EXPECT_EQ(clock.Weekday(), c.weekday) << c.day;
    EXPECT_EQ(clock.DateString(), c.date) << c.day;
  }
}

TEST(ClockRulesTest, TimeOfDayByHour) {
  const TimeOfDay expected[24] = {
      TimeOfDay::Night, TimeOfDay::Night, TimeOfDay::Night, TimeOfDay::Night, TimeOfDay::Night,
      TimeOfDay::Night, TimeOfDay::Dawn,  TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,
      TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,
      TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,   TimeOfDay::Day,
      TimeOfDay::Day,   TimeOfDay::Dusk,  TimeOfDay::Night, TimeOfDay::Night};
  for (int hour = 0; hour < 24; ++hour) {
    EXPECT_EQ(GameClock::TimeOfDayForHour(hour), expected[hour]) << hour;
  }
}

TEST(ClockRulesTest, TheFirstTickDoesNotAdvanceAndMidnightIsReported) {
  GameClock clock;
  clock.gameTime = {23, 55};
  // A new clock spends its first tick on showing the start time. The result is true just for the
  // tick that crosses midnight, so 9:55 to 10:00 later returns false although the hour rolls over.
  EXPECT_FALSE(clock.AdvanceTick());
  EXPECT_EQ(clock.gameTime, (GameTime{23, 55}));
  EXPECT_TRUE(clock.AdvanceTick());
  EXPECT_EQ(clock.gameTime, (GameTime{0, 0}));
  clock.gameTime = {9, 55};
  EXPECT_FALSE(clock.AdvanceTick());
  EXPECT_EQ(clock.gameTime, (GameTime{10, 0}));
}

}  // namespace
