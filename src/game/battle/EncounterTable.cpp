/*
 * Picks a wild species and level from encounter rows. Draw compares against stored bounds, so
 * ComputeRanges must run after the rows or weights change and before the first draw. DrawNight
 * ignores weights and ranges. With nothing to choose from, both return a pick without a species,
 * which the caller has to check.
 */
#include "game/battle/EncounterTable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

// Weights 60, 30, 10 give 0..60, 60..90 and 90..100. Neighbours share a bound, and since Draw
// takes the first match, 60 goes to the first row.
void EncounterTable::ComputeRanges() {
  int s = 0;
  for (MonEncounterRate& row : rows) {
    row.chanceLower = s;
    s += row.chancePercentage;
    row.chanceUpper = s;
  }
}

int EncounterTable::DrawLevel(const MonEncounterRate& row, engine::Random& random) {
  if (row.levelY == 0) return row.levelX;
  // The upper end of Range is exclusive, so levels 5 to 8 need Range(5, 9).
  return random.Range(row.levelX, row.levelY + 1);
}

WildPick EncounterTable::Draw(engine::Random& random, engine::Log& log, int lowest) const {
  if (rows.empty()) {
    log.Info("Wild mon is null? find out why");
    return {};
  }
  const int d = random.Range(lowest, kHighest + 1);
  const MonEncounterRate* picked = nullptr;
  for (const MonEncounterRate& row : rows) {
    if (row.chanceLower <= d && d <= row.chanceUpper) {
      picked = &row;
      break;
    }
  }
  // Reached when the draw lies above the last bound, as with weights below 100 or ranges never
  // computed.
  if (!picked) {
    log.Info("Set Mon Rates");
    picked = &rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
  }
  return {picked->zephlet, DrawLevel(*picked, random)};
}

WildPick EncounterTable::DrawNight(const std::vector<const MonEncounterRate*>& candidates,
                                   engine::Random& random, engine::Log& log) {
  if (candidates.empty()) {
    log.Info("Wild mon is null? find out why");
    return {};
  }
  const int count = static_cast<int>(candidates.size());
  const MonEncounterRate* species = candidates[static_cast<size_t>(random.Range(0, count))];
  // Drawn separately from the species, so a species listed at 2 to 4 can appear at 12 if another
  // candidate reaches that level.
  const MonEncounterRate* level = candidates[static_cast<size_t>(random.Range(0, count))];
  return {species->zephlet, level->HighestLevel()};
}

}  // namespace game
