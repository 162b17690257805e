// A game day in the long grass of map 0, as the executable builds it: the player walks back
// and forth, wild monsters come, the battle agent fights them (every prompt answered with
// the first move) and the walk goes on. After a warm-up battle, counts the allocations of
// every frame of the day (they must be 0) and the battles fought.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "WholeGame.h"
#include "engine/input/Input.h"
#include "game/battle/BattleSystem.h"
#include "game/core/GameClock.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesPerLeg = 40;  // three tiles and a turn
struct GrassDay : bench::WholeGame {
  long frame = 0;
  int battles = 0;
  bool inBattle = false;

  GrassDay() {
    options.pos = engine::Vec2{52.5f, 9.5f};
    options.party = "Pyrohorn:150";
    options.battleAgent = "first";
    Start();
  }

  void Step() {
    const bool right = (frame / kFramesPerLeg) % 2 == 0;
    engine.input().SetKey(engine::Key::Right, right);
    engine.input().SetKey(engine::Key::Left, !right);
    engine.Step(kFrame);
    ++frame;
    const bool now = setup->battle() && setup->battle()->active;
    if (now && !inBattle) ++battles;
    inBattle = now;
  }
};

long FramesPerDay() {
  const game::GameClock clock;
  const double day = 24.0 * 12.0 * static_cast<double>(clock.timePerTick);
  return static_cast<long>(day / static_cast<double>(kFrame)) + 1;
}

void BM_BattleDay(benchmark::State& state) {
  GrassDay day;
  // Warm: until the first battle is over and the walk has gone on a while.
  while ((day.battles == 0 || day.inBattle) && day.frame < 100000) day.Step();
  for (int i = 0; i < 600; ++i) day.Step();
  const int warmBattles = day.battles;
  const long frames = FramesPerDay();
  long allocations = 0;
  long allocatingFrames = 0;
  bench::TraceAllocations(true);
  for (auto _ : state) {
    for (long i = 0; i < frames; ++i) {
      const long before = bench::Allocations();
      day.Step();
      const long made = bench::Allocations() - before;
      allocations += made;
      allocatingFrames += made > 0;
    }
  }
  bench::TraceAllocations(false);
  const double played = static_cast<double>(frames) * static_cast<double>(state.iterations());
  const int fought = day.battles - warmBattles;
  state.counters["battles"] = fought;
  state.counters["frames"] = played;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / played;
  state.counters["allocs_per_battle"] =
      fought > 0 ? static_cast<double>(allocations) / fought : 0.0;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
}

}  // namespace

BENCHMARK(BM_BattleDay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
