// Emojis popping over figures: a round of three shown, then stepped until they are gone.
// After the first round every emoji comes from the pool: the allocations per round must be 0.
// The game's art is loaded, so each emoji plays its atlas animation as in play.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/EmojiPool.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kShownAtOnce = 3;
constexpr float kSeconds = 0.25f;

// A game frame: the step and the draw list (which takes the scene's changes).
void Frame(engine::Engine& e) {
  e.Step(kFrame);
  const engine::RenderView view = e.render().ComputeView(1280, 720);
  benchmark::DoNotOptimize(e.render().BuildDrawList(view).data());
}

void Round(engine::Engine& e, game::EmojiPool& emojis, engine::GameObject& figure) {
  for (int i = 0; i < kShownAtOnce; ++i) emojis.SpawnEmoji(figure, "emoji_exclaim", kSeconds);
  while (emojis.ShownCount() > 0) Frame(e);
}

void LoadArt(engine::Engine& e) {
  e.render().sprites().LoadDirectory(std::string(ZEPH_CONTENT_DIR) + "/art", e.log());
}

void BM_EmojiRound(benchmark::State& state) {
  engine::Engine e;
  LoadArt(e);
  engine::GameObject& figure = e.CreateObject("Figure");
  game::EmojiPool& emojis = game::EmojiPool::On(e.CreateObject("Effects"));
  for (int i = 0; i < 4; ++i) Round(e, emojis, figure);  // warm: every list has grown
  const long before = bench::Allocations();
  for (auto _ : state) Round(e, emojis, figure);
  const long allocated = bench::Allocations() - before;
  state.counters["allocs_per_round"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  if (allocated != 0)
    state.SkipWithError(("emoji rounds allocated " + std::to_string(allocated) + " times").c_str());
}
BENCHMARK(BM_EmojiRound)->Unit(benchmark::kMicrosecond);

// A minute of play with 1,000 emojis popping over twelve figures, each for a second (about
// seventeen on show at once): after a warm-up minute nothing is allocated.
void BM_ThousandEmojisAMinute(benchmark::State& state) {
  constexpr int kFrames = 3600;
  constexpr int kEmojis = 1000;
  engine::Engine e;
  LoadArt(e);
  std::vector<engine::GameObject*> figures;
  for (int i = 0; i < 12; ++i) figures.push_back(&e.CreateObject("Figure"));
  game::EmojiPool& emojis = game::EmojiPool::On(e.CreateObject("Effects"));
  auto minute = [&] {
    for (int f = 0, shown = 0; f < kFrames; ++f) {
      for (; shown < (f + 1) * kEmojis / kFrames; ++shown)
        emojis.SpawnEmoji(*figures[static_cast<size_t>(shown) % figures.size()], "emoji_hearts",
                          1.f);
      Frame(e);
    }
  };
  minute();
  const long before = bench::Allocations();
  for (auto _ : state) minute();
  const long allocated = bench::Allocations() - before;
  state.counters["allocs_per_minute"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  if (allocated != 0)
    state.SkipWithError(("a minute of emojis allocated " + std::to_string(allocated)).c_str());
}
BENCHMARK(BM_ThousandEmojisAMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
