// The fish draw over the fishing level, the rod's level and the bait, and the reel's fixed
// step (which must not allocate: it runs every frame while the line is out).
#include <benchmark/benchmark.h>

#include <array>
#include <deque>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "game/items/FishItem.h"
#include "game/items/MiscItem.h"
#include "game/skills/FishChoice.h"
#include "game/skills/FishingReel.h"

namespace {

using game::FishItem;
using game::FishSize;

// A pond of four sizes taking the worm, one fish that bites only with the lure.
struct Pond {
  game::MiscItem worm, lure;
  std::deque<FishItem> fish;
  std::vector<const FishItem*> list;
  Pond() {
    const FishSize sizes[] = {FishSize::XLarge, FishSize::small, FishSize::large, FishSize::medium};
    for (FishSize s : sizes) {
      FishItem& f = fish.emplace_back();
      f.fishSize = s;
      f.baitToChatch = {&worm};
      list.push_back(&f);
    }
    FishItem& lureOnly = fish.emplace_back();
    lureOnly.fishSize = FishSize::large;
    lureOnly.baitToChatch = {&lure};
    list.push_back(&lureOnly);
  }
};

// Arguments: fishing level, rod level, bait (0 worm, 1 lure). Counters: the share of each
// size drawn over uniform draws 0..29.
void BM_FishDraw(benchmark::State& state) {
  Pond pond;
  const int level = static_cast<int>(state.range(0));
  const int rod = static_cast<int>(state.range(1));
  const game::ItemBase* bait = state.range(2) == 0 ? &pond.worm : &pond.lure;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> draw(0, game::FishChoice::kDrawEnd - 1);
  std::array<double, 4> bySize{};
  double n = 0;
  for (auto _ : state) {
    const FishItem* f =
        game::FishChoice::Pick(pond.list, bait, game::TimeOfDay::Day, level, rod, draw(rng));
    benchmark::DoNotOptimize(f);
    bySize[static_cast<size_t>(f->fishSize)] += 1;
    n += 1;
  }
  const char* names[] = {"small", "medium", "large", "XLarge"};
  for (size_t i = 0; i < bySize.size(); ++i) state.counters[names[i]] = bySize[i] / n;
}
BENCHMARK(BM_FishDraw)
    ->ArgsProduct({{0, 5, 10}, {0, 1, 3}, {0}})
    ->Args({0, 0, 1})
    ->Args({10, 3, 1});

void BM_ReelStep(benchmark::State& state) {
  game::FishingReel reel;
  reel.Cast({0, 4}, {0, 1}, 2);
  reel.fishOnLine = true;
  const long before = bench::Allocations();
  long steps = 0;
  for (auto _ : state) {
    reel.isPulling = (steps / 100) % 2 == 0;
    reel.fishIsPulling = !reel.isPulling;
    if (reel.fishIsPulling) reel.FishPull(reel.FishPullFor(0.2f), static_cast<int>(steps % 3));
    benchmark::DoNotOptimize(reel.Step());
    if (reel.bobble.y < 1.5f || reel.bobble.y > 4.5f) reel.bobble = {0, 3};
    ++steps;
  }
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(steps));
}
BENCHMARK(BM_ReelStep);

}  // namespace

BENCHMARK_MAIN();
