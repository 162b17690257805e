/*
 * Converts stats and growth rates to their names and back through two tables whose order mirrors
 * the enum values, so a new or moved enumerator needs its name at the same index.
 */
#include "game/zephlets/Stat.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, StatCount> kStatNames = {
    "Attack",  "Defense", "SpAttack", "SpDefense",   "Speed",     "Accuracy",
    "Evasion", "HP",      "PP",       "CritPercent", "CritChance"};
constexpr std::array<std::string_view, 4> kGrowthNames = {"Fast", "Medium", "MediumSlow", "Slow"};

// Matching is exact, case included: "Speed" is found at index 4 and becomes Stat::Speed, while
// "speed" gives nullopt.
template <typename E, size_t N>
std::optional<E> FindName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}
}  // namespace

std::string_view StatName(Stat stat) {
  int i = static_cast<int>(stat);
  return i >= 0 && i < StatCount ? kStatNames[i] : std::string_view("?");
}

std::optional<Stat> ParseStat(std::string_view name) {
  return FindName<Stat>(kStatNames, name);
}

// An out-of-range rate reads as "Slow", the same curve ZephletBase::ExpForLevel falls back to.
std::string_view GrowthRateName(GrowthRate rate) {
  int i = static_cast<int>(rate);
  return i >= 0 && i < 4 ? kGrowthNames[i] : std::string_view("Slow");
}

std::optional<GrowthRate> ParseGrowthRate(std::string_view name) {
  return FindName<GrowthRate>(kGrowthNames, name);
}

}  // namespace game
