/*
 * Checks tiles that choose their sprite from the eight cells around them. A rule lists one
 * condition per neighbour and a sprite; the first rule whose conditions all hold wins, and the
 * tile's own sprite is used when none does. The tests place tiles on a map and read the sprite of
 * a cell after its neighbours change, so they also show that the map refreshes the cells around an
 * edit.
 */
#include "engine/tiles/RuleTile.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

constexpr int X = RuleTile::kDontCare, T = RuleTile::kThis, N = RuleTile::kNotThis;

// A path that shows ends and a middle by its left and right neighbours.
std::shared_ptr<RuleTile> MakePath() {
  auto path = std::make_shared<RuleTile>();
  path->sprite = "path_single";
  // The eight conditions run row by row from the top left, skipping the cell itself, so the fourth
  // is the left neighbour and the fifth the right. With neither neighbour a path, no rule fits and
  // "path_single" stays.
  path->rules = {
      {{X, X, X, T, T, X, X, X}, "path_middle"},
      {{X, X, X, N, T, X, X, X}, "path_left_end"},
      {{X, X, X, T, N, X, X, X}, "path_right_end"},
      {{X, X, X, T, X, X, X, X}, "never_reached"},  // shadowed by the rules above
  };
  return path;
}

// Adds a condition that holds when the neighbour cell holds any tile at all.
struct FenceTile : RuleTile {
  static constexpr int kAny = 4;
  bool ConditionHolds(int condition, const Tile* neighbour) const override {
    // An empty cell arrives as a null pointer, so any tile counts, whatever its class. Other
    // conditions are left to the base class.
    if (condition == kAny) return neighbour != nullptr;
    return RuleTile::ConditionHolds(condition, neighbour);
  }
};

class RuleTiles : public ::testing::Test {
 protected:
  testkit::Harness h;
  // The component belongs to an engine object, so the harness must be declared first and stay
  // alive as long as this reference.
  Tilemap& map = h.engine().CreateObject("layer").AddComponent<Tilemap>();
};

}  // namespace

TEST_F(RuleTiles, FirstMatchingRuleGivesTheSprite) {
  auto path = MakePath();
  // One tile object is shared by all the cells, yet each shows its own sprite, so the result is
  // kept per cell and not in the tile.
  map.SetTile({0, 0}, path);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_single");
  map.SetTile({1, 0}, path);
  map.SetTile({2, 0}, path);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_left_end");
  EXPECT_EQ(map.GetSprite({1, 0}), "path_middle");
  EXPECT_EQ(map.GetSprite({2, 0}), "path_right_end");
}

TEST_F(RuleTiles, ChangesNearbyRefreshNeighbours) {
  auto path = MakePath();
  for (int x = 0; x < 3; ++x) map.SetTile({x, 0}, path);
  // Setting null empties the cell. Both ends lose their only path neighbour and fall back to the
  // single sprite.
  map.SetTile({1, 0}, nullptr);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_single");
  EXPECT_EQ(map.GetSprite({2, 0}), "path_single");
  // Another tile is "not this" too.
  auto rock = std::make_shared<Tile>();
  map.SetTile({1, 0}, rock);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_single");
  map.SetTile({1, 0}, path);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_left_end");
}

TEST_F(RuleTiles, CustomConditionsSeeAnyNeighbour) {
  auto fence = std::make_shared<FenceTile>();
  fence->sprite = "fence_post";
  fence->rules = {{{X, X, X, X, FenceTile::kAny, X, X, X}, "fence_right"}};
  auto rock = std::make_shared<Tile>();
  map.SetTile({0, 0}, fence);
  EXPECT_EQ(map.GetSprite({0, 0}), "fence_post");
  map.SetTile({1, 0}, rock);  // a plain tile placed next to it still refreshes it
  EXPECT_EQ(map.GetSprite({0, 0}), "fence_right");
  map.SetTile({1, 0}, nullptr);
  EXPECT_EQ(map.GetSprite({0, 0}), "fence_post");
}

TEST_F(RuleTiles, BlocksAreResolvedAsAWhole) {
  auto path = MakePath();
  std::vector<std::shared_ptr<Tile>> row{path, path, path};
  // Fills three cells in one call. The first cell already shows its end piece, so sprites must be
  // chosen once the whole block is in place.
  map.SetTilesBlock({{0, 0}, {3, 1}}, row);
  EXPECT_EQ(map.GetSprite({0, 0}), "path_left_end");
  EXPECT_EQ(map.GetSprite({1, 0}), "path_middle");
  EXPECT_EQ(map.GetSprite({2, 0}), "path_right_end");
}

TEST_F(RuleTiles, DiagonalNeighboursCount) {
  auto corner = std::make_shared<RuleTile>();
  corner->sprite = "plain";
  // The first condition is the cell up and to the left, here {0, 2} seen from {1, 1}, so y grows
  // upwards. The last is {2, 0}, down and to the right.
  corner->rules = {{{T, X, X, X, X, X, X, N}, "top_left_joined"}};
  map.SetTile({1, 1}, corner);
  map.SetTile({0, 2}, corner);
  EXPECT_EQ(map.GetSprite({1, 1}), "top_left_joined");
  // The same tile now fills the cell that had to be something else, so the rule fails and the
  // default sprite returns.
  map.SetTile({2, 0}, corner);
  EXPECT_EQ(map.GetSprite({1, 1}), "plain");
}
