#pragma once

#include <vector>

#include "game/core/GameClock.h"

namespace game {

class FishItem;
class ItemBase;

// Which fish bites at a cast: those of the water that take the bait at this time of day,
// smallest first, one drawn by a score that skill and a better rod push towards the larger.
class FishChoice {
 public:
  static constexpr int kDrawEnd = 30;  // the draw is 0..29

  // The candidates that take the bait and bite now (time None: any time), ordered by size
  // (stable).
  static std::vector<const FishItem*> Matching(const std::vector<const FishItem*>& water,
                                               const ItemBase* bait, TimeOfDay now);
  // The index among n ordered candidates for the score s = draw + 2F + 5R.
  static int IndexForScore(int n, int score);
  // The fish for a draw of 0..29; the water's first fish when none matches; none for an
  // empty water.
  static const FishItem* Pick(const std::vector<const FishItem*>& water, const ItemBase* bait,
                              TimeOfDay now, int fishingLevel, int rodLevel, int draw);
};

}  // namespace game
