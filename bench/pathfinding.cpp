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

  bool Blocked(Cell c) const {
    for (const char* name : {"walls", "water"}) {
      const engine::TiledLayer* layer = map.FindLayer(name);
      if (layer && layer->bounds.Contains(c) && layer->CellAt(c).gid != 0) return true;
    }
    return false;
  }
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
  state.counters["visited"] = finder.LastVisited();
  state.counters["cells"] = static_cast<double>(path.size());
  state.counters["queries_per_s"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  const long allocated = bench::Allocations() - before;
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
