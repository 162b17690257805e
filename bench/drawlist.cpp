// Building the draw list on a big map: 50,000 sprite objects over a 200 x 200 map with two
// tile layers, of which about 300 are in the view, while 200 figures walk and the camera pans.
// Through the spatial index (argument 1) and, the reference it replaced, culling every
// renderer and walking the scenes for tile maps (argument 0). A steady frame must not
// allocate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"

#include "AllocationCounter.h"

namespace {

constexpr int kMapSize = 200;
constexpr int kObjects = 50000;
constexpr int kWalkers = 200;

struct Lcg {
  uint32_t state = 4242;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
};

struct BigMap {
  engine::Engine engine;
  engine::GameObject* camera = nullptr;
  std::vector<engine::GameObject*> walkers;
  engine::RenderView view;
  int frame = 0;

  BigMap() {
    camera = &engine.CreateObject("camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::PixelPerfectCamera>().SetReference(160);
    camera->SetPosition({100, 100});
    auto& mapRoot = engine.CreateObject("map");
    const char* layers[] = {"Ground", "Above"};
    for (const char* layer : layers) {
      auto& map = mapRoot.CreateChild(layer).AddComponent<engine::Tilemap>();
      map.sortingLayerName = layer;
      auto tile = std::make_shared<engine::Tile>();
      tile->sprite = "builtin_green";
      for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) map.SetTile({x, y}, tile);
    }
    // Grouped under parents, as map objects are.
    std::vector<engine::GameObject*> groups;
    for (int g = 0; g < 50; ++g) groups.push_back(&mapRoot.CreateChild("group"));
    Lcg rng;
    const char* sprites[] = {"builtin_red", "builtin_blue", "builtin_yellow", "builtin_grey"};
    for (int i = 0; i < kObjects; ++i) {
      auto& o = groups[static_cast<size_t>(i % 50)]->CreateChild("thing");
      o.SetPosition({rng.Unit() * kMapSize, rng.Unit() * kMapSize});
      auto& r = o.AddComponent<engine::SpriteRenderer>(std::string(sprites[i % 4]));
      r.SetSortingLayer(i % 3 ? "Objects" : "Figures");
      r.sortByY = i % 3 == 0;
      if (i < kWalkers) walkers.push_back(&o);
    }
    // 1280 x 720 at 4x: a 20 x 11.25 unit view.
    view = engine.render().ComputeView(1280, 720);
  }

  void Frame() {
    ++frame;
    float step = (frame / 120) % 2 ? -1.f / 16 : 1.f / 16;
    for (auto* w : walkers) w->localPosition += engine::Vec2{step, step * 0.5f};
    camera->localPosition += engine::Vec2{step * 0.25f, 0};
    view = engine.render().ComputeView(1280, 720);
    benchmark::DoNotOptimize(engine.render().BuildDrawList(view).data());
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  BigMap map;
  map.engine.render().useIndex = state.range(0) != 0;
  for (int i = 0; i < 240; ++i) map.Frame();  // lists at their largest
  long before = bench::Allocations();
  for (auto _ : state) map.Frame();
  long after = bench::Allocations();
  double perFrame = 1.0 / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(after - before) * perFrame;
  state.counters["draw_items"] = static_cast<double>(map.engine.render().drawList().size());
  // Seconds per frame over 16.7 ms, in percent.
  state.counters["pct_of_60hz_frame"] = benchmark::Counter(
      1.0 / 60 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_BuildDrawList)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
