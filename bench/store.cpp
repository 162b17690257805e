// A whole save pass through the secure store: 40 string keys of about 200 bytes written in
// one batch, and the same keys read back. Times are per pass.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SecureStore.h"
#include "engine/store/StoreBatch.h"

namespace {

constexpr int kKeys = 40;
constexpr const char* kHexKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

std::vector<std::string> SaveKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("Record" + std::to_string(i));
  return keys;
}

std::string RecordText(int i) {
  std::string text = std::to_string(i);
  while (text.size() < 200) text += ",12,0.5,Nova";
  return text;
}

void SavePass(engine::SecureStore& secure, const std::vector<std::string>& keys) {
  engine::StoreBatch batch(secure);
  for (int i = 0; i < kKeys; ++i) secure.SetString(keys[i], RecordText(i));
  if (!batch.Commit()) throw engine::StoreError("save pass failed");
}

// Arg 0: in memory; arg 1: a database file in WAL mode with full sync.
void BM_SecureSavePass(benchmark::State& state) {
  BenchFolder folder;
  engine::PlainStore plain(state.range(0) ? folder.File("save.db") : engine::kInMemoryStorePath);
  engine::SecureStore secure(plain, *engine::SecureKey::FromHex(kHexKey, nullptr));
  auto keys = SaveKeys();
  for (auto _ : state) SavePass(secure, keys);
  state.SetLabel(state.range(0) ? "file" : "memory");
}
BENCHMARK(BM_SecureSavePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SecureLoadPass(benchmark::State& state) {
  BenchFolder folder;
  engine::PlainStore plain(state.range(0) ? folder.File("save.db") : engine::kInMemoryStorePath);
  engine::SecureStore secure(plain, *engine::SecureKey::FromHex(kHexKey, nullptr));
  auto keys = SaveKeys();
  SavePass(secure, keys);
  for (auto _ : state) {
    for (auto& key : keys) benchmark::DoNotOptimize(secure.GetString(key));
  }
  state.SetLabel(state.range(0) ? "file" : "memory");
}
BENCHMARK(BM_SecureLoadPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
