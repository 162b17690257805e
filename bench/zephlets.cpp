// Monster creation and the monster record: 100,000 of each per iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletRecord.h"

namespace {

constexpr int kCount = 100000;

// The database is loaded on the first call and shared by all later ones. The write and read
// benchmarks reach it through MakeMonsters before their timed loops.
const game::ZephletDatabase& Db() {
  static const game::ZephletDatabase db =
      game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  return db;
}

// Call this after the timed loop, when the iteration count and time are final. The inverted rate
// gives seconds per operation: one iteration of 50 ms is 2,000,000 operations a second, shown as
// 0.5 microseconds.
void ReportPerOperation(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_op"] = benchmark::Counter(
      kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<game::Zephlet> MakeMonsters(engine::Random& rng) {
  const auto& db = Db();
  std::vector<game::Zephlet> mons;
  mons.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    // Species repeat in database order while the second argument cycles from 1 to 100; monster 250
    // gets 51.
    mons.push_back(
        game::Zephlet::CreateNew(*db.Species(i % db.SpeciesCount()), 1 + i % 100, rng, "7/4/24"));
  }
  return mons;
}

void BM_CreateMonsters(benchmark::State& state) {
  // The generator is seeded once outside the loop, so later iterations continue its sequence
  // instead of repeating the first batch.
  engine::SeededRandom rng(1);
  for (auto _ : state) {
    auto mons = MakeMonsters(rng);
    benchmark::DoNotOptimize(mons.data());
  }
  ReportPerOperation(state);
}
BENCHMARK(BM_CreateMonsters)->Unit(benchmark::kMillisecond);

void BM_WriteRecords(benchmark::State& state) {
  engine::SeededRandom rng(2);
  auto mons = MakeMonsters(rng);
  engine::Log log;
  for (auto _ : state) {
    size_t bytes = 0;
    // Summing the sizes gives every record a used result, so the writing cannot be optimized away.
    for (const auto& m : mons) bytes += game::ZephletRecord::GetZephletSaveData(m, log).size();
    benchmark::DoNotOptimize(bytes);
  }
  ReportPerOperation(state);
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state) {
  engine::SeededRandom rng(3);
  std::vector<std::string> records;
  records.reserve(kCount);
  engine::Log log;
  // The records come from the writer itself, so reader and writer must agree on the format. The
  // temporary monsters live until this loop ends and are freed before timing starts.
  for (const auto& m : MakeMonsters(rng))
    records.push_back(game::ZephletRecord::GetZephletSaveData(m, log));
  for (auto _ : state) {
    int read = 0;
    for (const auto& r : records) read += game::ZephletRecord::Read(r, Db(), log).has_value();
    benchmark::DoNotOptimize(read);
  }
  ReportPerOperation(state);
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
