// Fishing at the route pond as the executable builds the game, the reeling agent answering:
// attempt after attempt with one bait, at noon or at night, at fishing level 0 or 10; the
// fish's size drawn at each cast and how the attempt ended (landed or the line broke). Counts the
// allocations of every reeling frame (the line out, the controls taken) and the sequences an
// attempt leaves behind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "game/core/DayCycle.h"
#include "game/core/GameController.h"
#include "game/items/FishItem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemSlot.h"
#include "game/skills/FishingGame.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kAttempts = 12;
constexpr long kAttemptCap = 20000;  // frames: an attempt that never ends stops the run
constexpr int kSizes = 4;

struct PondDay : bench::WholeGame {
  game::FishingGame* fishing = nullptr;

  PondDay(const char* bait, const char* time, int fishingExp) {
    options.map = 1;
    options.pos = engine::Vec2{79.5f, 23.5f};
    options.hotBar = 5;
    options.time = time;
    options.bag = std::string(bait) + ":9999";
    options.fishingAgent = "reel";
    options.skills = std::array<int, 4>{fishingExp, 0, 0, 0};
    Start();
    // The same hour all the while: its fish, and no new day between attempts.
    setup->controller()->days().HoldClock(true);
    std::vector<game::FishingGame*> found;
    for (const auto& scene : engine.scenes())
      for (const auto& root : scene->roots()) root->GetComponentsInChildren(found);
    if (found.empty()) std::abort();
    fishing = found.front();
  }

  int Held(const game::FishItem& fish) const {
    const game::ItemSlot* s = fishing->bag ? fishing->bag->GetItemSlot(fish) : nullptr;
    return s ? s->quantity : 0;
  }
};

struct Tally {
  std::array<double, kSizes> cast{}, landed{}, broke{};
  double reelFrames = 0, reelAllocs = 0, allocatingFrames = 0, seconds = 0, leftOver = 0;
};

// One attempt: face the water and use it, then frames until the fishing mode has gone.
void Attempt(PondDay& day, Tally& t) {
  game::PlayerController& player = *game::PlayerController::Instance;
  game::GameController& gc = *day.setup->controller();
  player.animator()->SetFacingDirection(game::FacingDirection::Right);
  player.InteractButton();
  const game::FishItem* fish = nullptr;
  int heldBefore = 0;
  bool started = false;
  for (long f = 0; f < kAttemptCap; ++f) {
    const bool reeling = day.fishing->canPull;
    const long allocsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    day.engine.Step(kFrame);
    t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (reeling && day.fishing->canPull) {
      t.reelFrames += 1;
      const long made = bench::Allocations() - allocsBefore;
      t.reelAllocs += static_cast<double>(made);
      t.allocatingFrames += made > 0;
    }
    if (!fish && day.fishing->fishToCatch) {
      fish = day.fishing->fishToCatch;
      heldBefore = day.Held(*fish);
    }
    started = started || gc.state() == game::GameState::Fishing;
    if (started && gc.state() == game::GameState::FreeRoam) break;
  }
  day.engine.Step(kFrame);
  t.leftOver += day.fishing->SequencesRunning();
  if (!fish) std::abort();
  const auto size = static_cast<size_t>(fish->fishSize);
  t.cast[size] += 1;
  (day.Held(*fish) > heldBefore ? t.landed : t.broke)[size] += 1;
}

// Arguments: the bait (m0 worm ... m3), noon (0) or 22:00 (1), the fishing experience (0 is
// level 0, 10100 level 10). At the pond by day m2 draws small or medium fish; at night m0
// small or large and m3 extra large.
void BM_PondFishing(benchmark::State& state) {
  const char* baits[] = {"m0", "m1", "m2", "m3"};
  PondDay day(baits[state.range(0)], state.range(1) == 0 ? "12:00" : "22:00",
              static_cast<int>(state.range(2)));
  for (int f = 0; f < 30; ++f) day.engine.Step(kFrame);
  Tally warm;
  Attempt(day, warm);  // the first cast sizes the strings and pools the reel reuses
  Tally t;
  for (auto _ : state)
    for (int a = 0; a < kAttempts; ++a) Attempt(day, t);
  const char* names[kSizes] = {"small", "medium", "large", "XLarge"};
  double attempts = 0;
  for (size_t s = 0; s < kSizes; ++s) {
    attempts += t.cast[s];
    const std::string n = names[s];
    state.counters[n + "_cast"] = t.cast[s];
    state.counters[n + "_landed"] = t.cast[s] > 0 ? t.landed[s] / t.cast[s] : 0;
    state.counters[n + "_broke"] = t.cast[s] > 0 ? t.broke[s] / t.cast[s] : 0;
  }
  state.counters["attempts"] = attempts;
  state.counters["reel_frames"] = t.reelFrames;
  state.counters["allocs_per_reel_frame"] = t.reelFrames > 0 ? t.reelAllocs / t.reelFrames : 0;
  state.counters["allocating_reel_frames"] = t.allocatingFrames;
  // Attempts that left one of their own sequences running (the bite, the outcome, the attempt).
  state.counters["sequences_left"] = t.leftOver;
  state.counters["frame_us"] = t.reelFrames > 0 ? t.seconds / t.reelFrames * 1e6 : 0;
}
BENCHMARK(BM_PondFishing)
    ->Args({2, 0, 0})
    ->Args({2, 0, 10100})
    ->Args({0, 1, 0})
    ->Args({0, 1, 10100})
    ->Args({3, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
