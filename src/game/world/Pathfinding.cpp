/*
 * Finds shortest walks on a grid of cells with A*, moving in four directions at a cost of one per
 * step. Cells are handled as flat indexes into arrays that Reset reserves and Prepare clears, so
 * FindPath can run again and again on the same buffers. The open set is a table of slots plus a
 * heap of entries that may be out of date, and TakeLowestFScore sorts these out when it takes a
 * cell. GetMovePathVecs wraps the search for callers that want world positions in and single steps
 * out.
 */
#include "game/world/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace game {

Pathfinding::Pathfinding(engine::BoundsInt bounds, Passable passable) {
  Reset(bounds, std::move(passable));
}

void Pathfinding::Reset(engine::BoundsInt bounds, Passable passable) {
  bounds_ = bounds;
  passable_ = std::move(passable);
  Reserve();
}

// The buffers are sized for the map when it is set, not by its first search: a figure's
// first walk (a townsperson's, hours into the day) then allocates nothing. The open set of a
// search on a grid stays far below the map's area; a quarter of it holds every search seen.
void Pathfinding::Reserve() {
  // Held at zero or above, since a negative area would become an enormous size when cast.
  const size_t area = static_cast<size_t>(std::max(bounds_.Area(), 0));
  gScore_.reserve(area);
  cameFrom_.reserve(area);
  known_.reserve(area);
  slotOf_.reserve(area);
  const size_t open = area / 4 + 16;
  openSlots_.reserve(open);
  slotF_.reserve(open);
  freeSlots_.reserve(open);
  heap_.reserve(open);
}

// The order up, down, left, right matters: it decides which slots new cells get, and so which of
// several equally short paths is found.
std::array<Pathfinding::Cell, 4> Pathfinding::GetNeighbors(Cell c) {
  return {Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}, Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}};
}

// Never more than the real number of four-way steps, so the first time the goal is taken its path
// is a shortest one.
int Pathfinding::GetManhattanDistance(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Pathfinding::Cell Pathfinding::CellOf(engine::Vec2 p) {
  // Rounds down instead of towards zero, so -0.5 falls in cell -1 and not in cell 0.
  return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

Pathfinding::Passable Pathfinding::FreeOf(engine::PhysicsWorld& physics, engine::LayerMask mask) {
  // The returned function holds a plain pointer, so the physics world must outlive it.
  engine::PhysicsWorld* world = &physics;
  return [world, mask](Cell c) {
    const engine::Vec2 centre{static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f};
    return world->OverlapBox(centre, {kProbe, kProbe}, mask) == nullptr;
  };
}

// Keeps the cells where the direction changes and the last one, never the start. (0,0), (1,0),
// (2,0), (2,1) gives (2,0), (2,1).
void Pathfinding::Corners(const std::vector<Cell>& path, std::vector<Cell>& corners) {
  corners.clear();
  for (size_t k = 1; k < path.size(); ++k) {
    const bool last = k + 1 == path.size();
    if (last || (path[k + 1].x - path[k].x) != (path[k].x - path[k - 1].x) ||
        (path[k + 1].y - path[k].y) != (path[k].y - path[k - 1].y))
      corners.push_back(path[k]);
  }
}

int Pathfinding::IndexOf(Cell c) const {
  if (!bounds_.Contains(c)) return kNone;
  // Row by row from the lowest corner: with minimum (-2,3) and width 5, cell (0,4) is 1 * 5 + 2 =
  // 7, and CellAt turns 7 back into (0,4).
  return (c.y - bounds_.yMin()) * bounds_.size.x + (c.x - bounds_.xMin());
}

Pathfinding::Cell Pathfinding::CellAt(int index) const {
  return {bounds_.xMin() + index % bounds_.size.x, bounds_.yMin() + index / bounds_.size.x};
}

// Asks the passable test at most once per cell in a search and remembers the answer until Prepare.
// Without a test every cell is open.
bool Pathfinding::IsOpen(int index) {
  Known& k = known_[static_cast<size_t>(index)];
  if (k == Known::Unknown)
    k = (!passable_ || passable_(CellAt(index))) ? Known::Open : Known::Blocked;
  return k == Known::Open;
}

void Pathfinding::Prepare() {
  const size_t area = static_cast<size_t>(bounds_.Area());
  gScore_.assign(area, kNone);
  cameFrom_.assign(area, kNone);
  known_.assign(area, Known::Unknown);
  slotOf_.assign(area, kNone);
  openSlots_.clear();
  slotF_.clear();
  heap_.clear();
  freeSlots_.clear();
  visited_ = 0;
}

// The lowest f, and among equals the earliest slot: a heap ordered by (f, slot) gives the
// same cell a scan of the slots would. Entries left behind by a better score or a freed
// slot no longer match their slot and are skipped.
int Pathfinding::TakeLowestFScore() {
  while (!heap_.empty()) {
    // std::greater turns the standard heap round, so the smallest entry comes out first.
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const HeapEntry e = heap_.back();
    heap_.pop_back();
    const size_t slot = static_cast<size_t>(e.slot);
    // A cell pushed at f 9 and improved to 7 has two entries; once 7 is stored in its slot, the
    // entry with 9 no longer matches.
    if (openSlots_[slot] != e.index || slotF_[slot] != e.f) continue;
    openSlots_[slot] = kNone;
    slotF_[slot] = kFreeF;
    freeSlots_.push_back(e.slot);
    slotOf_[static_cast<size_t>(e.index)] = kNone;
    return e.index;
  }
  return kNone;
}

void Pathfinding::AddToOpen(int index, int f) {
  // A reference into slotOf_, so assigning slot below also records where the cell now sits.
  int& slot = slotOf_[static_cast<size_t>(index)];
  if (slot != kNone) {  // already open: it keeps its slot, with its better score
    slotF_[static_cast<size_t>(slot)] = f;
    Push(f, slot, index);
    return;
  }
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    openSlots_[static_cast<size_t>(slot)] = index;
    slotF_[static_cast<size_t>(slot)] = f;
  } else {
    slot = static_cast<int>(openSlots_.size());
    openSlots_.push_back(index);
    slotF_.push_back(f);
  }
  Push(f, slot, index);
}

void Pathfinding::Push(int f, int slot, int index) {
  heap_.push_back({f, slot, index});
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

// Follows the links back from the goal until the start, which has none, then reverses the list. It
// appends, so the path must arrive empty.
void Pathfinding::ReconstructPath(int current, std::vector<Cell>& path) const {
  for (int at = current; at != kNone; at = cameFrom_[static_cast<size_t>(at)])
    path.push_back(CellAt(at));
  for (size_t a = 0, b = path.size() - 1; a < b; ++a, --b) std::swap(path[a], path[b]);
}

bool Pathfinding::FindPath(Cell start, Cell end, std::vector<Cell>& path) {
  path.clear();
  const int from = IndexOf(start);
  const int to = IndexOf(end);
  if (from == kNone || to == kNone) return false;
  // Comes before the goal test, because IsOpen reads and writes known_.
  Prepare();
  // A blocked goal ends the search at once. The start is not tested, so a walk may begin on a
  // blocked cell.
  if (!IsOpen(to)) return false;
  gScore_[static_cast<size_t>(from)] = 0;
  AddToOpen(from, GetManhattanDistance(start, end));
  for (int c = TakeLowestFScore(); c != kNone; c = TakeLowestFScore()) {
    ++visited_;
    // When start and end are the same cell, this succeeds at once with a path of that one cell.
    if (c == to) {
      ReconstructPath(c, path);
      return true;
    }
    const int t = gScore_[static_cast<size_t>(c)] + 1;
    for (Cell n : GetNeighbors(CellAt(c))) {
      const int ni = IndexOf(n);
      if (ni == kNone || !IsOpen(ni)) continue;
      int& g = gScore_[static_cast<size_t>(ni)];
      // An equal score does not replace the earlier one, so the route found first stays.
      if (g != kNone && t >= g) continue;
      cameFrom_[static_cast<size_t>(ni)] = c;
      g = t;
      AddToOpen(ni, t + GetManhattanDistance(n, end));
    }
  }
  return false;
}

// The path includes the start, so the first step is (0,0): cells (2,2), (3,2), (3,3) give (0,0),
// (1,0), (0,1). No path gives an empty list.
std::vector<engine::Vec2> Pathfinding::GetMovePathVecs(engine::Vec2 start, engine::Vec2 end) {
  std::vector<engine::Vec2> steps;
  const Cell from = CellOf(start);
  if (!FindPath(from, CellOf(end), scratch_)) return steps;
  Cell previous = from;
  for (Cell c : scratch_) {
    steps.push_back({static_cast<float>(c.x - previous.x), static_cast<float>(c.y - previous.y)});
    previous = c;
  }
  return steps;
}

}  // namespace game
