/*
 * Tests the grid path search on small maps drawn as text. Drawn turns the rows into bounds, a
 * start, an end and a walkable test, and Finder passes the bounds and that test to Pathfinding.
 * FindPath reports success and fills a list of cells, GetMovePathVecs turns two world points into
 * one move per cell, and Corners reduces a path to its turning points. Tests that need only open
 * ground pass nullptr in place of the walkable test.
 */
#include "game/world/Pathfinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cell = game::Pathfinding::Cell;

// A map drawn in rows, top row first: '#' blocked, '.' open, 'S' start, 'E' end. Cell (0, 0)
// is the bottom-left character.
struct Drawn {
  engine::BoundsInt bounds;
  std::vector<std::string> rows;
  Cell start, end;

  // Needs at least one row, and no row shorter than the first, because At reads without a range
  // check. If 'S' or 'E' is not drawn, that cell keeps its default and the test has to set it.
  explicit Drawn(std::vector<std::string> r) : rows(std::move(r)) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    bounds = {{0, 0}, {w, h}};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const char c = At({x, y});
        if (c == 'S') start = {x, y};
        if (c == 'E') end = {x, y};
      }
  }
  char At(Cell c) const {
    // Rows are stored from the top but y grows upwards, so the index is turned over: with three
    // rows, y = 0 reads rows[2] and y = 2 reads rows[0].
    return rows[rows.size() - 1 - static_cast<size_t>(c.y)][static_cast<size_t>(c.x)];
  }
  game::Pathfinding Finder() const {
    // The finder keeps a pointer to this drawing, which must therefore outlive it and stay where
    // it is.
    const Drawn* self = this;
    return game::Pathfinding(bounds, [self](Cell c) { return self->At(c) != '#'; });
  }
};

std::vector<Cell> Path(std::vector<std::pair<int, int>> xy) {
  std::vector<Cell> out;
  for (auto [x, y] : xy) out.push_back({x, y});
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  bool found;
  size_t cells;  // start and end included
};

TEST(PathfindingTest, FindsShortestPathsAroundBlockedCellsAndEndsWhenNoneExists) {
  // The counts are steps plus one. Open ground goes 4 right and 2 up: 6 steps, 7 cells. Around the
  // wall, the only gap is in the bottom row, so the path goes 2 down, 4 across and 2 up: 8 steps,
  // 9 cells.
  const Case cases[] = {
      {"open ground", {"....E", ".....", "S...."}, true, 7},
      {"around a wall", {"..#..", "S.#.E", "..#..", "....."}, true, 9},
      {"a corridor", {"#####", "S...E", "#####"}, true, 5},
      {"standing on it", {"..", "S."}, true, 1},
      {"walled in", {".....", ".###.", ".#E#.", ".###.", "S...."}, false, 0},
      {"the end blocked", {"S.#"}, false, 0},
      {"water cuts the map", {"S.#..", "..#.E", "..#.."}, false, 0},
  };
  for (const Case& c : cases) {
    Drawn map(c.rows);
    // One character cannot be both start and end, or both end and wall, so these two cases set the
    // end by hand.
    if (std::string(c.name) == "standing on it") map.end = map.start;
    if (std::string(c.name) == "the end blocked") map.end = {2, 0};
    game::Pathfinding finder = map.Finder();
    std::vector<Cell> path;
    EXPECT_EQ(finder.FindPath(map.start, map.end, path), c.found) << c.name;
    // Must stop on a mismatch, since front() and back() below are undefined on an empty path. For
    // failed searches it also checks that no partial path is left.
    ASSERT_EQ(path.size(), c.cells) << c.name;
    if (!c.found) {
      // Visiting each cell at most once bounds a failed search: 25 visits on the 5 by 5 map.
      EXPECT_LE(finder.LastVisited(), map.bounds.Area()) << c.name;
      continue;
    }
    EXPECT_EQ(path.front(), map.start) << c.name;
    EXPECT_EQ(path.back(), map.end) << c.name;
    for (size_t k = 1; k < path.size(); ++k) {
      // A distance of exactly 1 rules out diagonal moves, jumps and repeated cells.
      EXPECT_EQ(game::Pathfinding::GetManhattanDistance(path[k - 1], path[k]), 1) << c.name;
      EXPECT_NE(map.At(path[k]), '#') << c.name;
    }
  }
}

TEST(PathfindingTest, EqualScoresGoToTheCellMetFirst) {
  // Up before right at every tie: the path climbs first, then runs along.
  game::Pathfinding finder({{-5, -5}, {11, 11}}, nullptr);
  std::vector<Cell> path;
  ASSERT_TRUE(finder.FindPath({0, 0}, {2, 1}, path));
  // Three different routes reach (2, 1) in three steps, so the length alone would not show the tie
  // rule.
  EXPECT_EQ(path, Path({{0, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST(PathfindingTest, TargetsOutsideTheMapHaveNoPath) {
  game::Pathfinding finder({{0, 0}, {4, 4}}, nullptr);
  std::vector<Cell> path;
  // The upper edge is outside: four columns from 0 end at x = 3. The next call has a valid end but
  // starts outside.
  EXPECT_FALSE(finder.FindPath({0, 0}, {4, 0}, path));
  EXPECT_FALSE(finder.FindPath({-1, 0}, {1, 1}, path));
  EXPECT_TRUE(path.empty());
}

TEST(PathfindingTest, StepsBeginStillAndPointsBelowZeroFloor) {
  game::Pathfinding finder({{-5, -5}, {11, 11}}, nullptr);
  const std::vector<engine::Vec2> steps = finder.GetMovePathVecs({0.5f, 0.5f}, {2.5f, 1.5f});
  ASSERT_EQ(steps.size(), 4u);
  // One entry per cell, so three moves give four entries, and the start cell's own entry is zero.
  EXPECT_EQ(steps[0], (engine::Vec2{0, 0}));
  // -0.5 lies in cell -1: three cells across the axis, not two.
  const std::vector<engine::Vec2> across = finder.GetMovePathVecs({-0.5f, 0.5f}, {1.5f, 0.5f});
  ASSERT_EQ(across.size(), 3u);
  EXPECT_EQ(across[1], (engine::Vec2{1, 0}));
  EXPECT_EQ(across[2], (engine::Vec2{1, 0}));
}

TEST(PathfindingTest, CornersAreWherePathsTurn) {
  std::vector<Cell> corners;
  // A corner is the last cell before the direction changes, and the final cell is always added: up
  // turns right at (0, 2), right turns up at (2, 2), and (2, 3) is the end.
  game::Pathfinding::Corners(Path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}}), corners);
  EXPECT_EQ(corners, Path({{0, 2}, {2, 2}, {2, 3}}));
  // The list still holds three cells from the call above, so this also shows that old contents are
  // cleared.
  game::Pathfinding::Corners(Path({{0, 0}}), corners);
  EXPECT_TRUE(corners.empty());
}

}  // namespace
