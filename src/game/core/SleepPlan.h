#pragma once

#include <string>

#include "game/core/GameClock.h"

namespace game {

// The arithmetic of going to sleep: the alarm as minutes from the start of today (1,440 and
// more lies tomorrow), the hours slept, the energy they restore and whether the night can
// end in an ambush.
class SleepPlan {
 public:
  static constexpr int kMinutesPerDay = 1440;
  static constexpr int kMinHours = 1;
  static constexpr int kMaxHours = 24;
  static constexpr float kEnergyPerHour = 12.5f;
  // The chance in percent that an ambush-prone sleep ends in a wild battle (content).
  static constexpr int kAmbushPercent = 20;

  static int AlarmForHours(int minuteOfDay, int hours);
  // Half a day (12 hours) or a full day (24).
  static int HalfDayAlarm(int minuteOfDay, bool isHalfDay);
  static int HoursUntil(int alarmMins, int minuteOfDay);
  static bool IsTomorrow(int alarmMins) { return alarmMins >= kMinutesPerDay; }
  // The energy restored by that many hours, truncated, before any clamp.
  static int Healed(int hours);
  // What the added-energy bar shows: the energy after sleeping, clamped to 0..100.
  static float EnergyAfter(float energy, int hours);
  // The clock time the alarm rings at.
  static GameTime WakeTime(int alarmMins);
  static std::string AlarmTimeText(int alarmMins);
  // The date text of the alarm's day: today, or tomorrow from 1,440.
  static std::string AlarmDateText(const GameClock& clock, int alarmMins);
  static bool AmbushPossible(TimeOfDay timeOfDay, int hours, bool isSafeMap);
};

}  // namespace game
