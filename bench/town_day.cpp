// A day in the town as the executable builds it, the clock sped up (a tick every 0.5 s, so a
// day is 8,640 frames): the twelve townspeople walk their schedules, wander and go indoors.
// Counts the allocations of every frame after a warm-up day, and the frame's time; the same
// day with the townspeople switched off gives their share of the frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>

#include "WholeGame.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/npcs/NPC.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kTick = 0.5f;
constexpr long kFramesPerDay = static_cast<long>(24 * 12 * kTick / kFrame);
struct TownDay : bench::WholeGame {
  explicit TownDay(bool townspeople) {
    options.map = 2;
    options.pos = engine::Vec2{136.5f, 5.5f};
    Start();
    game::GameController& gc = *setup->controller();
    gc.clock.timePerTick = kTick;
    if (!townspeople) {
      gc.hooks.npcs.npcTransitions = nullptr;
      std::vector<game::NPC*> people;
      for (const auto& root : engine.activeScene().roots()) root->GetComponentsInChildren(people);
      for (game::NPC* n : people) n->gameObject().SetActive(false);
    }
  }
};

void RunDay(benchmark::State& state, bool townspeople) {
  TownDay day(townspeople);
  for (long i = 0; i < kFramesPerDay; ++i) day.engine.Step(kFrame);  // warm: a whole day
  long allocations = 0;
  long allocatingFrames = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (long i = 0; i < kFramesPerDay; ++i) {
      const long before = bench::Allocations();
      const auto start = std::chrono::steady_clock::now();
      day.engine.Step(kFrame);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const long made = bench::Allocations() - before;
      allocations += made;
      allocatingFrames += made > 0;
    }
  }
  const double played =
      static_cast<double>(kFramesPerDay) * static_cast<double>(state.iterations());
  state.counters["frames"] = played;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / played;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["frame_us"] = seconds / played * 1e6;
}

void BM_TownDay(benchmark::State& state) {
  RunDay(state, true);
}
BENCHMARK(BM_TownDay)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TownDayWithoutTownspeople(benchmark::State& state) {
  RunDay(state, false);
}
BENCHMARK(BM_TownDayWithoutTownspeople)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
