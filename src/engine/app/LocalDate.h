#pragma once

namespace engine {

// A wall-clock date and time in the player's time zone.
struct LocalDate {
  int year = 1970;
  int month = 1;  // 1 .. 12
  int day = 1;    // 1 .. 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDate&) const = default;
};

// The system clock's local date.
LocalDate SystemLocalDate();

}  // namespace engine
