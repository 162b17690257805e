/*
 * Moves the game time in five-minute steps and derives season, weekday, light and display text
 * from the stored hour, minute and day. Midnight takes two calls: AdvanceTick wraps the hour and
 * returns true, and the caller then runs AdvanceDay, since the tick leaves the day counter alone.
 * Both text parsers accept a time only through ValidTime, which keeps loaded times on the grid the
 * ticks use.
 */
#include "game/core/GameClock.h"

#include <algorithm>
#include <charconv>

#include "game/core/RecordParsing.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

constexpr int kLightsOnBefore = 6 * 60 + 30;
constexpr int kLightsOnFrom = 21 * 60 + 30;
constexpr int kPlayerLightShown = 21 * 60;
constexpr int kPlayerLightHidden = 8 * 60;

bool ValidTime(int hour, int minute) {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 55 && minute % 5 == 0;
}

// A plain non-negative decimal integer, nothing else.
bool ReadCount(std::string_view text, int& out) {
  // Three characters at most keep the value far from int overflow; the end check below refuses
  // trailing text such as "5x".
  if (text.empty() || text.size() > 3) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* SeasonName(Seasons season) {
  switch (season) {
    case Seasons::Spring:
      return "Spring";
    case Seasons::Summer:
      return "Summer";
    case Seasons::Autumn:
      return "Autumn";
    case Seasons::Winter:
      return "Winter";
  }
  return "Spring";
}

const char* WeekdayName(DaysOfWeek day) {
  static constexpr const char* kNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  int i = static_cast<int>(day);
  return i >= 0 && i < 7 ? kNames[i] : "Mon";
}

const char* TimeOfDayName(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::None:
      return "None";
    case TimeOfDay::Day:
      return "Day";
    case TimeOfDay::Dusk:
      return "Dusk";
    case TimeOfDay::Night:
      return "Night";
    case TimeOfDay::Dawn:
      return "Dawn";
  }
  return "None";
}

bool GameClock::AdvanceTick() {
  // The first call only sets the flag, so a clock starting at 6:00 still reads 6:00 after it and
  // 6:05 after the second.
  if (!firstTickOnStart) {
    firstTickOnStart = true;
  } else {
    gameTime.y += 5;
  }
  if (gameTime.y < 60) return false;
  gameTime.y = 0;
  if (gameTime.x >= 23) {
    gameTime.x = 0;
    return true;
  }
  gameTime.x += 1;
  return false;
}

// Day 140 is followed by day 1 of the next year; the season and weekday formulas rely on the day
// staying within 1 to 140.
void GameClock::AdvanceDay() {
  currGameDay += 1;
  if (currGameDay > kDaysPerYear) {
    currGameDay = 1;
    currGameYears += 1;
  }
}

Seasons GameClock::GetCurrSeason() const {
  // Days count from 1, hence the subtraction: day 35 gives 34 / 35 = 0, Spring, and day 36 gives
  // 1, Summer.
  return static_cast<Seasons>((currGameDay - 1) / kDaysPerSeason);
}

int GameClock::DayOfSeason() const {
  return ((currGameDay - 1) % kDaysPerSeason) + 1;
}

DaysOfWeek GameClock::Weekday() const {
  // Seasons of 35 days and years of 140 are whole weeks, so each starts on a Monday.
  return static_cast<DaysOfWeek>((currGameDay - 1) % 7);
}

TimeOfDay GameClock::TimeOfDayForHour(int hour) {
  if (hour == 21) return TimeOfDay::Dusk;
  if (hour < 6 || hour > 21) return TimeOfDay::Night;
  if (hour == 6) return TimeOfDay::Dawn;
  return TimeOfDay::Day;
}

TimeOfDay GameClock::GetTimeOfDay() const {
  return TimeOfDayForHour(gameTime.x);
}

bool GameClock::LightsOn() const {
  int minutes = MinuteOfDay();
  // The lit span wraps past midnight, so the two tests are joined by "or": 6:25 and 21:30 are lit,
  // 6:30 is not.
  return minutes < kLightsOnBefore || minutes >= kLightsOnFrom;
}

bool GameClock::PlayerLightShown() const {
  const int minutes = MinuteOfDay();
  return minutes < kPlayerLightHidden || minutes >= kPlayerLightShown;
}

float GameClock::GlobalLightIntensity() const {
  const int hour = gameTime.x;
  // Steps run from 1 at minute 0 to 12 at minute 55. With the default settings 6:00 gives 0.01 +
  // 0.083 = 0.093, and 6:55 gives 1.006, clamped to 1.
  const float n = static_cast<float>((gameTime.y + 5) / 5);
  if (hour == 6) return std::clamp(darkIntensity + intensityPerTick * n, darkIntensity, 1.0f);
  if (hour == 21) return std::clamp(1.0f - intensityPerTick * n, darkIntensity, 1.0f);
  if (hour >= 7 && hour <= 20) return 1.0f;
  return darkIntensity;
}

std::string GameClock::GetTimeString() const {
  // The minute is not padded: 6:05 is written "6.5" and 6:50 "6.50", which read back as different
  // numbers.
  return std::to_string(gameTime.x) + "." + std::to_string(gameTime.y);
}

std::optional<GameTime> GameClock::ParseTimeString(std::string_view text) {
  std::vector<int> parts = Helpers::TryParseSplitPeriod(text);
  if (parts.size() != 2 || !ValidTime(parts[0], parts[1])) return std::nullopt;
  return GameTime{parts[0], parts[1]};
}

GameTime GameClock::ReadTimeRecord(std::optional<std::string_view> text, std::string* error) {
  if (!text) return GameTime{6, 0};
  if (auto time = ParseTimeString(*text)) return *time;
  // A minute off the five-minute grid would never roll over, so the record is not used.
  if (error)
    *error = std::string(StoreKeys::kCurrTime) + " \"" + std::string(*text) +
             "\" is not a time; using 6:00";
  return GameTime{6, 0};
}

std::optional<GameTime> GameClock::ParseClockText(std::string_view text, std::string& error) {
  size_t colon = text.find(':');
  int hour = 0;
  int minute = 0;
  // The missing-colon test must come first, as the later substr calls depend on a real position.
  if (colon == std::string_view::npos || !ReadCount(text.substr(0, colon), hour) ||
      !ReadCount(text.substr(colon + 1), minute) || !ValidTime(hour, minute)) {
    error = "time \"" + std::string(text) +
            "\" must be HH:MM, hour 0-23, minute a multiple of 5 from 0 to 55";
    return std::nullopt;
  }
  return GameTime{hour, minute};
}

std::string GameClock::GetTimeFormattedString(int minutes) {
  if (minutes < 0) return "00:00";
  int rest = minutes % 60;
  // Hours are not wrapped at 24: 125 gives "2:05" and 1500 gives "25:00".
  return std::to_string(minutes / 60) + (rest >= 10 ? ":" : ":0") + std::to_string(rest);
}

std::string GameClock::DateString() const {
  return std::string(WeekdayName(Weekday())) + ", " + std::to_string(DayOfSeason());
}

}  // namespace game
