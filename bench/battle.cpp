// 100,000 whole battles through the headless driver, wild and trainer, mixed species and
// levels, fixed seeds: battles and turns per second, and a hash of every message shown.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/HeadlessBattle.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

constexpr int kBattles = 100000;
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// Loaded on the first call and kept. The benchmark makes that call while building its driver, so
// loading is not timed.
const game::ZephletDatabase& Db() {
  static const game::ZephletDatabase db =
      game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  return db;
}

uint64_t Hash(uint64_t h, const std::string& s) {
  // Unsigned bytes keep the result the same whether plain char is signed or not; the product wraps
  // modulo 2^64.
  for (unsigned char c : s) h = (h ^ c) * kFnvPrime;
  // The extra 0xff step marks the end of a message, so "ab", "c" and "a", "bc" feed different
  // sequences into the hash.
  return (h ^ 0xff) * kFnvPrime;
}

game::Zephlet Make(engine::Random& r, int i, int level) {
  const auto& db = Db();
  // The modulo wraps i round the species list, which must not be empty.
  return game::Zephlet::Create(*db.Species(i % db.SpeciesCount()), level, r);
}

void BM_HeadlessBattles(benchmark::State& state) {
  engine::Engine engine(std::make_unique<engine::SeededRandom>(1));
  game::HeadlessBattle driver(engine, Db().Moves().FallbackMove());
  game::RandomAgent agent(42);
  engine::SeededRandom maker(7);
  uint64_t hash = kFnvOffset;
  int64_t turns = 0, failures = 0;
  for (auto _ : state) {
    hash = kFnvOffset;
    for (int i = 0; i < kBattles; ++i) {
      // Braces evaluate left to right, so the draws from maker keep a fixed order. For i = 37 the
      // levels are 5 + 7 = 12 and 4 + 17 = 21.
      std::vector<game::Zephlet> party{Make(maker, i * 7, 5 + i % 30),
                                       Make(maker, i * 3, 4 + i % 20)};
      game::HeadlessBattle::Result r;
      // Every fourth battle is against a trainer, 25,000 of the 100,000. The battle number is also
      // the seed.
      if (i % 4 == 0) {
        std::vector<game::Zephlet> foes{Make(maker, i * 5, 3 + i % 25),
                                        Make(maker, i * 11, 3 + i % 25)};
        r = driver.RunTrainer(party, foes, "Ada", agent, static_cast<uint64_t>(i));
      } else {
        r = driver.RunWild(party, Make(maker, i, 2 + i % 30), agent, static_cast<uint64_t>(i));
      }
      turns += r.turns;
      failures += r.finished ? 0 : 1;
      // Hashing and making the parties happen inside the timed loop, so both rates include them.
      for (const std::string& m : r.messages) hash = Hash(hash, m);
    }
  }
  state.counters["battles_per_s"] = benchmark::Counter(
      static_cast<double>(kBattles) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["turns_per_s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["unfinished"] = static_cast<double>(failures);
  state.SetLabel("message hash " + std::to_string(hash));
}
// One iteration, because agent and maker carry their random state on: a second pass would play
// different battles and end with another hash.
BENCHMARK(BM_HeadlessBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
