#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Seasons : int32_t { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };
enum class DaysOfWeek : int32_t { Mon = 0, Tue = 1, Wed = 2, Thu = 3, Fri = 4, Sat = 5, Sun = 6 };
enum class TimeOfDay : int32_t { None = 0, Day = 1, Dusk = 2, Night = 3, Dawn = 4 };

const char* SeasonName(Seasons season);
const char* WeekdayName(DaysOfWeek day);
const char* TimeOfDayName(TimeOfDay time);

// The time of day in five-minute steps; x is the hour, y the minute.
struct GameTime {
  int32_t x = 6;
  int32_t y = 0;
  bool operator==(const GameTime&) const = default;
};

// The clock's state and its pure rules; the controller runs the tick and its events.
class GameClock {
 public:
  static constexpr int kDaysPerYear = 140;
  static constexpr int kDaysPerSeason = 35;

  GameTime gameTime;
  int32_t currGameDay = 1;
  int32_t currGameYears = 0;
  float timePerTick = 9.6f;
  float intensityPerTick = 0.083f;
  float darkIntensity = 0.01f;
  bool doesTimeBreak = false;
  bool firstTickOnStart = false;

  // Advances five minutes (the first tick after start only marks the start). True when the
  // tick crossed midnight: the caller runs the new day.
  bool AdvanceTick();
  // Day counter and year roll-over of the new day.
  void AdvanceDay();

  Seasons GetCurrSeason() const;
  int DayOfSeason() const;
  DaysOfWeek Weekday() const;
  TimeOfDay GetTimeOfDay() const;
  int MinuteOfDay() const { return gameTime.x * 60 + gameTime.y; }
  // From 21:00 until 8:00 the player's light object is shown (it shines while LightsOn).
  bool PlayerLightShown() const;
  bool LightsOn() const;
  // The global light for the current time.
  float GlobalLightIntensity() const;

  std::string GetTimeString() const;
  // "CurrTime": hour "." minute. Nothing for text that is not a time on the five-minute grid.
  static std::optional<GameTime> ParseTimeString(std::string_view text);
  // A missing record gives 6:00; an unreadable one too, with the reason in error.
  static GameTime ReadTimeRecord(std::optional<std::string_view> text, std::string* error);
  // "HH:MM" with the minute a multiple of 5; the error text when not.
  static std::optional<GameTime> ParseClockText(std::string_view text, std::string& error);
  static std::string GetTimeFormattedString(int minutes);
  std::string DateString() const;

  static TimeOfDay TimeOfDayForHour(int hour);
};

}  // namespace game
