/*
 * Runs tables of plain values through the static rules for energy and sleep, with no engine or
 * harness built. Energy rows check which marks a spend crosses and where the result stops. Sleep
 * rows carry a menu choice through the whole chain: it becomes an alarm, and the alarm gives the
 * wake time, the day, the text and the healing. An alarm counts minutes from midnight of the
 * current day, so 1440 and above falls on the next day.
 */
#include <gtest/gtest.h>

#include "game/core/EnergyRules.h"
#include "game/core/SleepPlan.h"

namespace {

using game::EnergyRules;
using game::SleepPlan;
using game::TimeOfDay;

TEST(EnergyRules, SpendCrossesEachMarkOnce) {
  struct Case {
    float before;
    int amount;
    float after;
    bool tired, yawn, passOut;
  };
  // The tired mark is 30 and the yawn mark 10, and each is set only by a spend that starts above
  // it and ends on or below it: 31 - 1 sets tired, 30 - 1 does not. passOut looks at the result
  // alone, so it is set again when energy was already at -10. The result stops at -10, so 5 - 100
  // gives -10.
  const Case cases[] = {
      {31, 1, 30, true, false, false},   {30, 1, 29, false, false, false},
      {11, 1, 10, false, true, false},   {1, 1, 0, false, false, true},
      {31, 31, 0, true, true, true},     {5, 100, -10, false, false, true},
      {-10, 1, -10, false, false, true}, {100, 0, 100, false, false, false},
  };
  for (const Case& c : cases) {
    const EnergyRules::Spend s = EnergyRules::Use(c.before, c.amount);
    EXPECT_FLOAT_EQ(s.after, c.after) << c.before << " - " << c.amount;
    EXPECT_EQ(s.tired, c.tired) << c.before << " - " << c.amount;
    EXPECT_EQ(s.yawn, c.yawn) << c.before << " - " << c.amount;
    EXPECT_EQ(s.passOut, c.passOut) << c.before << " - " << c.amount;
  }
  EXPECT_FLOAT_EQ(EnergyRules::Clamp(80 + 50), 100);
  // Energy may sink below zero, but the bar has no negative length.
  EXPECT_FLOAT_EQ(EnergyRules::BarFraction(-10), 0);
}

TEST(SleepPlan, AlarmHoursAndEnergy) {
  struct Case {
    int now;    // minute of the day
    int alarm;  // as the menu sets it
    int wakeHour, wakeMinute;
    bool tomorrow;
    int healed;
    const char* text;
  };
  // Sleep heals 12.5 an hour with the fraction dropped, so 9 hours give 112 and 1 hour gives 12.
  // In the first row 22:00 is minute 1320, nine hours later is 1860, and 1860 - 1440 = 420 is 7:00
  // tomorrow.
  const Case cases[] = {
      {22 * 60, SleepPlan::AlarmForHours(22 * 60, 9), 7, 0, true, 112, "7:00"},
      {14 * 60, SleepPlan::AlarmForHours(14 * 60, 2), 16, 0, false, 25, "16:00"},
      {14 * 60, SleepPlan::HalfDayAlarm(14 * 60, true), 2, 0, true, 150, "2:00"},
      {8 * 60 + 5, SleepPlan::HalfDayAlarm(8 * 60 + 5, false), 8, 5, true, 300, "8:05"},
      {23 * 60, SleepPlan::AlarmForHours(23 * 60, 1), 0, 0, true, 12, "0:00"},  // exactly 1440
      {6 * 60, SleepPlan::AlarmForHours(6 * 60, 1), 7, 0, false, 12, "7:00"},
  };
  for (const Case& c : cases) {
    const game::GameTime wake = SleepPlan::WakeTime(c.alarm);
    EXPECT_EQ(wake.x, c.wakeHour) << c.alarm;
    EXPECT_EQ(wake.y, c.wakeMinute) << c.alarm;
    EXPECT_EQ(SleepPlan::IsTomorrow(c.alarm), c.tomorrow) << c.alarm;
    EXPECT_EQ(SleepPlan::Healed(SleepPlan::HoursUntil(c.alarm, c.now)), c.healed) << c.alarm;
    EXPECT_EQ(SleepPlan::AlarmTimeText(c.alarm), c.text) << c.alarm;
  }
  // The added-energy bar shows what sleeping restores, clamped only at the top.
  EXPECT_FLOAT_EQ(SleepPlan::EnergyAfter(40, 2), 65);
  // Nine hours would bring 40 + 112.5, so the top limit decides here.
  EXPECT_FLOAT_EQ(SleepPlan::EnergyAfter(40, 9), 100);
}

TEST(SleepPlan, AlarmDateIsTomorrowFrom1440) {
  game::GameClock clock;  // day 1, a Monday
  EXPECT_EQ(SleepPlan::AlarmDateText(clock, 1439), "Mon, 1");
  EXPECT_EQ(SleepPlan::AlarmDateText(clock, 1440), "Tue, 2");
  // Working out tomorrow's date must leave the clock itself on today.
  EXPECT_EQ(clock.currGameDay, 1);
}

TEST(SleepPlan, AmbushOnlyAtDuskOrNightAfterAnHourOnAnUnsafeMap) {
  struct Case {
    TimeOfDay time;
    int hours;
    bool safe;
    bool ambush;
  };
  // Sleeping zero hours rules out an ambush even at night on an unsafe map, and daylight rules it
  // out for the longer sleep too.
  const Case cases[] = {
      {TimeOfDay::Dusk, 0, true, false},  {TimeOfDay::Dusk, 0, false, false},
      {TimeOfDay::Dusk, 1, true, false},  {TimeOfDay::Dusk, 1, false, true},
      {TimeOfDay::Night, 0, true, false}, {TimeOfDay::Night, 0, false, false},
      {TimeOfDay::Night, 9, true, false}, {TimeOfDay::Night, 9, false, true},
      {TimeOfDay::Day, 0, true, false},   {TimeOfDay::Day, 0, false, false},
      {TimeOfDay::Day, 2, true, false},   {TimeOfDay::Day, 2, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SleepPlan::AmbushPossible(c.time, c.hours, c.safe), c.ambush)
        << game::TimeOfDayName(c.time) << " " << c.hours << "h safe=" << c.safe;
  }
}

}  // namespace
