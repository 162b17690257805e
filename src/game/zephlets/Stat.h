#pragma once

#include <optional>
#include <string_view>

namespace game {

// Monster statistics use Attack..Speed and HP; stat stages use Attack..Evasion. PP and the
// crit values only appear in skill-tree node data.
enum class Stat {
  Attack = 0,
  Defense = 1,
  SpAttack = 2,
  SpDefense = 3,
  Speed = 4,
  Accuracy = 5,
  Evasion = 6,
  HP = 7,
  PP = 8,
  CritPercent = 9,
  CritChance = 10,
};

constexpr int StatCount = 11;

// How fast a species levels.
enum class GrowthRate { Fast = 0, Medium = 1, MediumSlow = 2, Slow = 3 };

std::string_view StatName(Stat stat);
std::optional<Stat> ParseStat(std::string_view name);
std::string_view GrowthRateName(GrowthRate rate);
std::optional<GrowthRate> ParseGrowthRate(std::string_view name);

}  // namespace game
