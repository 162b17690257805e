/*
 * Chooses the fish for a cast. The water's list is cut down to the fish that suit the bait and the
 * hour and sorted by size, and a score then picks a place in that order.
 */
#include "game/skills/FishChoice.h"

#include <algorithm>

#include "game/items/FishItem.h"
#include "game/items/MiscItem.h"

namespace game {

std::vector<const FishItem*> FishChoice::Matching(const std::vector<const FishItem*>& water,
                                                  const ItemBase* bait, TimeOfDay now) {
  std::vector<const FishItem*> kept;
  for (const FishItem* f : water) {
    const bool takesBait = std::any_of(f->baitToChatch.begin(), f->baitToChatch.end(),
                                       [bait](const MiscItem* b) { return b == bait; });
    const bool bitesNow = f->timeToCatch == TimeOfDay::None || f->timeToCatch == now;
    if (takesBait && bitesNow) kept.push_back(f);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const FishItem* a, const FishItem* b) {
    return static_cast<int>(a->fishSize) < static_cast<int>(b->fishSize);
  });
  return kept;
}

// Splits 0 to 100 into n equal bands. With n = 4 a band is 25, so a score of 24 gives 0, 25 gives
// 1 and 100 or more gives 3. n must be at least 1.
int FishChoice::IndexForScore(int n, int score) {
  const float band = 100.f / static_cast<float>(n);
  for (int i = 0; i < n; ++i)
    if (band * static_cast<float>(i + 1) > static_cast<float>(score)) return i;
  return n - 1;
}

const FishItem* FishChoice::Pick(const std::vector<const FishItem*>& water, const ItemBase* bait,
                                 TimeOfDay now, int fishingLevel, int rodLevel, int draw) {
  if (water.empty()) return nullptr;
  const std::vector<const FishItem*> kept = Matching(water, bait, now);
  if (kept.empty()) return water.front();
  const int n = static_cast<int>(kept.size());
  // A draw of 29 at level 10 with a level 2 rod makes 29 + 20 + 10 = 59, the middle one of three
  // fish.
  const int score = draw + 2 * fishingLevel + 5 * rodLevel;
  return kept[static_cast<size_t>(IndexForScore(n, score))];
}

}  // namespace game
