#pragma once

namespace game {

// The hours a portal or door is open, as (hour, minute) pairs. Open only strictly between
// the two minutes: closed at both boundary minutes.
struct OpeningHours {
  int startHour = 0, startMinute = 0;
  int endHour = 0, endMinute = 0;

  bool IsOpenAt(int minuteOfDay) const {
    return minuteOfDay > startHour * 60 + startMinute && minuteOfDay < endHour * 60 + endMinute;
  }
  // "8:00-20:00"; false (unchanged) when it is not two h:mm times.
  bool Parse(const char* text);
};

}  // namespace game
