/*
 * Checks how a catch is picked: the fish of a water are narrowed by bait and time of day, ordered
 * by size, and a score made from level, rod and draw selects one of them. The fixture owns the
 * fish and baits, and the tests compare results by address. The draw is passed in as a plain
 * number, so each outcome is fixed.
 */
#include "game/skills/FishChoice.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/items/FishItem.h"
#include "game/items/MiscItem.h"

namespace {

using game::FishChoice;
using game::FishItem;
using game::FishSize;
using game::TimeOfDay;

class FishDraw : public ::testing::Test {
 protected:
  const FishItem* Fish(std::string name, FishSize size, TimeOfDay time,
                       std::vector<const game::MiscItem*> baits) {
    // The returned pointer has to survive later calls. A deque keeps its elements in place on
    // emplace_back, where a vector could move them.
    FishItem& f = fish_.emplace_back();
    f.itemName = std::move(name);
    f.fishSize = size;
    f.timeToCatch = time;
    f.baitToChatch = std::move(baits);
    return &f;
  }
  game::MiscItem worm_, lure_, dough_;
  std::deque<FishItem> fish_;
};

// The cases fit score * n / 100 rounded down and held to the last index: with three fish 33 gives
// 0.99, so 0, and 34 gives 1.02, so 1; with four, 120 would give 4 and is held to 3.
TEST(FishChoiceScore, TheScoreFallsInEqualBandsOfOneHundred) {
  const struct {
    int n, score, index;
  } cases[] = {{3, 0, 0},  {3, 29, 0}, {3, 33, 0}, {3, 34, 1},  {3, 67, 2}, {4, 45, 1},
               {4, 49, 1}, {4, 50, 2}, {4, 74, 2}, {4, 120, 3}, {1, 0, 0},  {1, 99, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(FishChoice::IndexForScore(c.n, c.score), c.index) << c.n << " " << c.score;
}

// Level 0 with rod 0 always takes the smallest of three; level 10 with rod 5 scores 45..74.
TEST_F(FishDraw, SkillAndRodFavourTheLargerFish) {
  const FishItem* big = Fish("Big", FishSize::large, TimeOfDay::None, {&worm_});
  const FishItem* small = Fish("Small", FishSize::small, TimeOfDay::None, {&worm_});
  const FishItem* mid = Fish("Mid", FishSize::medium, TimeOfDay::None, {&worm_});
  const FishItem* huge = Fish("Huge", FishSize::XLarge, TimeOfDay::None, {&worm_});
  const std::vector<const FishItem*> three{big, small, mid};
  for (int draw = 0; draw < FishChoice::kDrawEnd; ++draw)
    EXPECT_EQ(FishChoice::Pick(three, &worm_, TimeOfDay::Day, 0, 0, draw), small);
  const std::vector<const FishItem*> four{big, small, mid, huge};
  // By size the order is small, mid, big, huge, in bands of 25. Draw 4 scores 49, the end of mid's
  // band, and draw 5 scores 50, the start of big's.
  EXPECT_EQ(FishChoice::Pick(four, &worm_, TimeOfDay::Day, 10, 5, 0), mid);
  EXPECT_EQ(FishChoice::Pick(four, &worm_, TimeOfDay::Day, 10, 5, 4), mid);
  EXPECT_EQ(FishChoice::Pick(four, &worm_, TimeOfDay::Day, 10, 5, 5), big);
  EXPECT_EQ(FishChoice::Pick(four, &worm_, TimeOfDay::Day, 10, 5, 29), big);
}

TEST_F(FishDraw, BaitAndTimeOfDayNarrowTheFish) {
  const FishItem* first = Fish("First", FishSize::small, TimeOfDay::Night, {&dough_});
  const FishItem* dayLure = Fish("DayLure", FishSize::medium, TimeOfDay::Day, {&lure_});
  const FishItem* anyLure = Fish("AnyLure", FishSize::large, TimeOfDay::None, {&lure_});
  const std::vector<const FishItem*> water{first, dayLure, anyLure};
  EXPECT_EQ(FishChoice::Matching(water, &lure_, TimeOfDay::Day).size(), 2u);
  EXPECT_EQ(FishChoice::Matching(water, &lure_, TimeOfDay::Night).size(), 1u);
  EXPECT_EQ(FishChoice::Pick(water, &lure_, TimeOfDay::Night, 0, 0, 0), anyLure);
  // A bait no fish of the water takes: the water's first fish bites.
  EXPECT_EQ(FishChoice::Pick(water, &worm_, TimeOfDay::Day, 0, 0, 12), first);
  EXPECT_EQ(FishChoice::Pick({}, &worm_, TimeOfDay::Day, 0, 0, 12), nullptr);
}

}  // namespace
