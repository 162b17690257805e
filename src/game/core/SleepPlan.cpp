/*
 * Does its arithmetic on minutes counted from the start of today, so an alarm past midnight keeps
 * growing instead of wrapping; the functions for wake time and texts bring it back to a clock time
 * and a day.
 */
#include "game/core/SleepPlan.h"

#include <algorithm>

#include "game/core/EnergyRules.h"

namespace game {

int SleepPlan::AlarmForHours(int minuteOfDay, int hours) {
  return minuteOfDay + hours * 60;
}

int SleepPlan::HalfDayAlarm(int minuteOfDay, bool isHalfDay) {
  return minuteOfDay + (isHalfDay ? kMinutesPerDay / 2 : kMinutesPerDay);
}

int SleepPlan::HoursUntil(int alarmMins, int minuteOfDay) {
  // Whole hours only: from 610 to 700 is 90 minutes, which gives 1.
  return (alarmMins - minuteOfDay) / 60;
}

int SleepPlan::Healed(int hours) {
  // 3 hours give 37.5, cut to 37.
  return static_cast<int>(kEnergyPerHour * static_cast<float>(hours));
}

float SleepPlan::EnergyAfter(float energy, int hours) {
  return std::clamp(energy + static_cast<float>(hours) * kEnergyPerHour, 0.f, EnergyRules::kMax);
}

GameTime SleepPlan::WakeTime(int alarmMins) {
  int hour = alarmMins / 60;
  // One subtraction covers alarms up to 2,879: 1,500 is hour 25, so 1:00.
  if (hour >= 24) hour -= 24;
  return GameTime{hour, alarmMins % 60};
}

std::string SleepPlan::AlarmTimeText(int alarmMins) {
  return GameClock::GetTimeFormattedString(IsTomorrow(alarmMins) ? alarmMins - kMinutesPerDay
                                                                 : alarmMins);
}

std::string SleepPlan::AlarmDateText(const GameClock& clock, int alarmMins) {
  if (!IsTomorrow(alarmMins)) return clock.DateString();
  // Advancing a copy leaves the caller's clock on today.
  GameClock tomorrow = clock;
  tomorrow.AdvanceDay();
  return tomorrow.DateString();
}

bool SleepPlan::AmbushPossible(TimeOfDay timeOfDay, int hours, bool isSafeMap) {
  const bool dark = timeOfDay == TimeOfDay::Dusk || timeOfDay == TimeOfDay::Night;
  return dark && hours >= 1 && !isSafeMap;
}

}  // namespace game
