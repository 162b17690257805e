// Path finding on the largest map (the farm, 64 x 64 cells, its walls and water blocked):
// queries per second across the map, and the worst case, a target walled in, which must end
// once the reachable cells are spent. After the first query no search allocates.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/tiles/TiledMapLoader.h"
#include "game/world/Pathfinding.h"

#include "AllocationCounter.h"

namespace {

using Cell = game::Pathfinding::Cell;

struct Farm {
  engine::TiledMap map =
      engine::TiledMapLoader::Load(std::string(ZEPH_CONTENT_DIR) + "/maps/map3.tmj");
  engine::BoundsInt bounds{map.offset, {map.width, map.height}};
  std::vector<bool> blocked = Read();

  // Read once, as the game's physics has the walls and water before any search.
  std::vector<bool> Read() const {
    std::vector<bool> out(static_cast<size_t>(bounds.Area()));
    for (int y = bounds.yMin(); y < bounds.yMax(); ++y)
      for (int x = bounds.xMin(); x < bounds.xMax(); ++x)
        for (const char* name : {"walls", "water"}) {
          const engine::TiledLayer* layer = map.FindLayer(name);
          if (layer && layer->bounds.Contains({x, y}) && layer->CellAt({x, y}).gid != 0)
            out[Index({x, y})] = true;
        }
    return out;
  }
  size_t Index(Cell c) const {
    return static_cast<size_t>((c.y - bounds.yMin()) * bounds.size.x + (c.x - bounds.xMin()));
  }
  bool Blocked(Cell c) const { return blocked[Index(c)]; }
};

void Run(benchmark::State& state, Cell from, Cell to, bool walledIn) {
  const Farm farm;
  game::Pathfinding finder(farm.bounds, [&farm, to, walledIn](Cell c) {
    if (walledIn && !(c == to) && game::Pathfinding::GetManhattanDistance(c, to) <= 1) return false;
    return !farm.Blocked(c);
  });
  std::vector<Cell> path;
  finder.FindPath(from, to, path);  // warm: the buffers have grown
  const long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(finder.FindPath(from, to, path));
  const long allocated = bench::Allocations() - before;
  state.counters["visited"] = finder.LastVisited();
  state.counters["cells"] = static_cast<double>(path.size());
  state.counters["queries_per_s"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  if (allocated != 0)
    state.SkipWithError(("searches allocated " + std::to_string(allocated) + " times").c_str());
}

void BM_PathAcrossTheFarm(benchmark::State& state) {
  const Farm farm;
  Run(state, {farm.bounds.xMin() + 1, farm.bounds.yMin() + 2},
      {farm.bounds.xMax() - 2, farm.bounds.yMax() - 3}, false);
}
BENCHMARK(BM_PathAcrossTheFarm)->Unit(benchmark::kMicrosecond);

void BM_PathToAWalledInCell(benchmark::State& state) {
  const Farm farm;
  Run(state, {farm.bounds.xMin() + 1, farm.bounds.yMin() + 2},
      {farm.bounds.xMax() - 8, farm.bounds.yMax() - 8}, true);
}
BENCHMARK(BM_PathToAWalledInCell)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
