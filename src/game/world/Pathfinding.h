#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/tiles/BoundsInt.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// A* over a map's cells, bounded to the map, around the cells the test calls blocked (walls,
// water): a target nothing reaches ends with no path once the reachable cells are spent. The
// buffers are kept between searches, so a search on a map already searched allocates nothing.
class Pathfinding {
 public:
  using Cell = engine::Vec2i;
  // Whether a figure may stand on the cell; asked at most once per cell and search.
  using Passable = std::function<bool(Cell)>;

  Pathfinding() = default;
  Pathfinding(engine::BoundsInt bounds, Passable passable);
  void Reset(engine::BoundsInt bounds, Passable passable);

  // Start to end, both included; false (path empty) when the end cannot be reached.
  bool FindPath(Cell start, Cell end, std::vector<Cell>& path);
  // One step per path cell, the first (0, 0); empty without a path. Points become cells by
  // floor, so a point at -0.5 is in cell -1, not 0.
  std::vector<engine::Vec2> GetMovePathVecs(engine::Vec2 start, engine::Vec2 end);

  // Up, down, left, right: the order ties are met in.
  static std::array<Cell, 4> GetNeighbors(Cell c);
  static int GetManhattanDistance(Cell a, Cell b);
  static Cell CellOf(engine::Vec2 p);
  // A cell is passable when no collider of the mask covers its centre.
  static Passable FreeOf(engine::PhysicsWorld& physics, engine::LayerMask mask);
  // The cells from start to end (both included) as the corners where the path turns.
  static void Corners(const std::vector<Cell>& path, std::vector<Cell>& corners);

  const engine::BoundsInt& bounds() const { return bounds_; }
  // Cells taken from the open set by the last search.
  int LastVisited() const { return visited_; }

 private:
  static constexpr int kNone = -1;
  static constexpr int kFreeF = std::numeric_limits<int>::max();
  static constexpr float kProbe = 0.6f;  // smaller than a cell, so neighbours do not count
  enum class Known : uint8_t { Unknown, Open, Blocked };

  int IndexOf(Cell c) const;
  Cell CellAt(int index) const;
  bool IsOpen(int index);
  void Reserve();
  void Prepare();
  struct HeapEntry {
    int f, slot, index;
    auto operator<=>(const HeapEntry&) const = default;
  };
  int TakeLowestFScore();
  void Push(int f, int slot, int index);
  void AddToOpen(int index, int f);
  void ReconstructPath(int current, std::vector<Cell>& path) const;

  engine::BoundsInt bounds_;
  Passable passable_;
  std::vector<int> gScore_;
  std::vector<int> cameFrom_;
  std::vector<Known> known_;
  std::vector<int> slotOf_;     // per cell: its open slot, kNone when not open
  std::vector<int> openSlots_;  // cell index per slot, kNone when free
  std::vector<int> slotF_;      // per slot: g + h of its cell, kFreeF when free
  std::vector<HeapEntry> heap_;
  std::vector<int> freeSlots_;  // the most recently freed last
  std::vector<Cell> scratch_;
  int visited_ = 0;
};

}  // namespace game
