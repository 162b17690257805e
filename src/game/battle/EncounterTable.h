#pragma once

#include <vector>

#include "game/world/MapArea.h"

namespace engine {
class Log;
class Random;
}  // namespace engine

namespace game {

class ZephletBase;

// One row of an encounter table: a species, its levels (y = 0: exactly x) and its weight.
struct MonEncounterRate {
  const ZephletBase* zephlet = nullptr;
  int levelX = 1;
  int levelY = 0;
  int chancePercentage = 0;
  int chanceLower = 0;
  int chanceUpper = 0;

  int HighestLevel() const { return levelY == 0 ? levelX : levelY; }
};

// The rows of a long-grass patch, a water spot or a map's night list, and their draws.
class EncounterTable {
 public:
  // Where a draw starts: long grass draws 0..100, water 1..100.
  static constexpr int kGrassLowest = 0;
  static constexpr int kWaterLowest = 1;
  static constexpr int kHighest = 100;

  std::vector<MonEncounterRate> rows;

  // Draw ranges in list order: lower = running sum, upper = running sum + weight.
  void ComputeRanges();
  // A draw from lowest..100 picks the first row holding it; no row holding it falls back to a
  // uniform row ("Set Mon Rates"). An empty table offers nothing.
  WildPick Draw(engine::Random& random, engine::Log& log, int lowest = kGrassLowest) const;
  static int DrawLevel(const MonEncounterRate& row, engine::Random& random);
  // The night draw over several tables' rows: species and level from two independent rows,
  // the level being that row's highest. No candidate: nothing (logged).
  static WildPick DrawNight(const std::vector<const MonEncounterRate*>& candidates,
                            engine::Random& random, engine::Log& log);
};

}  // namespace game
