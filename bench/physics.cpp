// Physics queries on a busy map: a 200 x 200 tile layer with a collider plus 5,000 box and
// circle colliders on several layers. Reports the time per query and the allocations per
// query (counted through operator new), which must be 0; one frame's physics step; and the
// physics of a whole frame of 200 walking figures, through the index and (the reference it
// replaced) testing every collider.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/physics/VelocityBody.h"
#include "engine/tiles/Tilemap.h"

#include "AllocationCounter.h"

namespace {

constexpr int kMapSize = 200;
constexpr int kColliders = 5000;
constexpr int kProbes = 1024;

// A fixed pseudo-random sequence, so every run measures the same scene.
struct Lcg {
  uint32_t state = 12345;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  int Below(int n) { return static_cast<int>((Next() >> 8) % static_cast<uint32_t>(n)); }
  float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
};

struct BusyMap {
  engine::Engine engine;
  engine::LayerMask solid, interactable, grass, all;
  std::vector<engine::Vec2> probes;

  BusyMap() {
    auto& physics = engine.physics();
    physics.layers().SetName(8, "Solid");
    physics.layers().SetName(9, "Interactable");
    physics.layers().SetName(10, "Grass");
    solid = physics.GetMask({"Solid"});
    interactable = physics.GetMask({"Interactable"});
    grass = physics.GetMask({"Grass"});
    all = engine::LayerMask::Everything();
    Lcg rng;
    BuildTiles(rng);
    BuildColliders(rng);
    for (int i = 0; i < kProbes; ++i)
      probes.push_back({rng.Below(kMapSize) + 0.5f, rng.Below(kMapSize) + 0.5f});
  }

  void BuildTiles(Lcg& rng) {
    auto& o = engine.CreateObject("walls");
    o.layer = 8;
    auto& map = o.AddComponent<engine::Tilemap>();
    auto wall = std::make_shared<engine::Tile>();
    for (int y = 0; y < kMapSize; ++y)
      for (int x = 0; x < kMapSize; ++x)
        if (rng.Below(100) < 20) map.SetTile({x, y}, wall);
    o.AddComponent<engine::TilemapCollider>();
  }

  void BuildColliders(Lcg& rng) {
    // Grouped under a few parents, as map objects are.
    std::vector<engine::GameObject*> parents;
    for (int p = 0; p < 10; ++p) parents.push_back(&engine.CreateObject("group"));
    for (int i = 0; i < kColliders; ++i) {
      auto& o = parents[static_cast<size_t>(i % 10)]->CreateChild("thing");
      o.SetPosition({rng.Below(kMapSize) + 0.5f, rng.Below(kMapSize) + 0.5f});
      o.layer = 8 + rng.Below(3);
      if (i % 2) {
        o.AddComponent<engine::BoxCollider>().size = {0.8f + rng.Unit() * 0.4f, 0.8f};
      } else {
        auto& c = o.AddComponent<engine::CircleCollider>();
        c.radius = 0.3f + rng.Unit() * 0.2f;
        c.isTrigger = o.layer == 10;
      }
    }
  }
};

BusyMap& Map() {
  static BusyMap map;  // built once: the scene is only read by the queries
  return map;
}

template <typename Query>
void RunQueries(benchmark::State& state, Query&& query) {
  BusyMap& map = Map();
  size_t i = 0, hits = 0;
  query(map, map.probes[0]);  // warm the buffers that reuse their capacity
  long before = bench::Allocations();
  for (auto _ : state) {
    hits += query(map, map.probes[i++ % map.probes.size()]) ? 1 : 0;
  }
  long after = bench::Allocations();
  benchmark::DoNotOptimize(hits);
  state.counters["allocs_per_query"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_OverlapCircle(benchmark::State& state) {
  RunQueries(state, [](BusyMap& m, engine::Vec2 p) {
    return m.engine.physics().OverlapCircle(p, 0.3f, m.solid | m.interactable) != nullptr;
  });
}

void BM_OverlapCircleAll(benchmark::State& state) {
  RunQueries(state, [](BusyMap& m, engine::Vec2 p) {
    return !m.engine.physics().OverlapCircleAll(p, 0.5f, m.all).empty();
  });
}

// The grid step check: a 0.2 box at the target tile, distance 0.
void BM_BoxCastStep(benchmark::State& state) {
  RunQueries(state, [](BusyMap& m, engine::Vec2 p) {
    return static_cast<bool>(
        m.engine.physics().BoxCast(p, {0.2f, 0.2f}, {1, 0}, 0, m.solid | m.interactable));
  });
}

void BM_BoxCastFourTiles(benchmark::State& state) {
  RunQueries(state, [](BusyMap& m, engine::Vec2 p) {
    return static_cast<bool>(m.engine.physics().BoxCast(p, {0.2f, 0.2f}, {0, 1}, 4, m.solid));
  });
}

void BM_RaycastAcrossMap(benchmark::State& state) {
  RunQueries(state, [](BusyMap& m, engine::Vec2 p) {
    return static_cast<bool>(m.engine.physics().Raycast(p, {1, 0.3f}, 300, m.interactable));
  });
}

struct Counter : engine::Component, engine::TriggerHandler {
  long* count;
  explicit Counter(long* c) : count(c) {}
  void OnTriggerEnter(engine::Collider&) override { ++*count; }
  void OnTriggerExit(engine::Collider&) override { ++*count; }
};

// One physics step of a frame on the busy map: 20 walkers pace back and forth through
// trigger zones, so contacts begin and end all the time.
void BM_DispatchTriggers(benchmark::State& state) {
  BusyMap& map = Map();
  engine::Engine& e = map.engine;
  long events = 0;
  std::vector<engine::VelocityBody*> walkers;
  std::vector<engine::GameObject*> zones;
  for (int i = 0; i < 20; ++i) {
    auto& zone = e.CreateObject("zone");
    zones.push_back(&zone);
    zone.SetPosition({20.f + i * 8, 300});
    zone.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& w = e.CreateObject("walker");
    w.SetPosition({18.f + i * 8, 300});
    w.AddComponent<engine::CircleCollider>().radius = 0.3f;
    w.AddComponent<Counter>(&events);
    walkers.push_back(&w.AddComponent<engine::VelocityBody>());
  }
  int frame = 0;
  auto step = [&] {
    if (frame++ % 60 == 0)
      for (auto* w : walkers) w->velocity = {frame % 120 < 60 ? 4.f : -4.f, 0};
    e.time().BeginFrame(1.f / 60);
    e.physics().DispatchTriggers();
  };
  for (int i = 0; i < 240; ++i) step();  // reach the largest contact lists
  long before = bench::Allocations();
  for (auto _ : state) step();
  long after = bench::Allocations();
  state.counters["allocs_per_frame"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["events_per_frame"] =
      static_cast<double>(events) / static_cast<double>(state.iterations() + 240);
  for (auto* w : walkers) e.Destroy(w->gameObject());
  for (auto* z : zones) e.Destroy(*z);
  e.FlushDestroys();
}

// A figure as the world moves it: a solid body and a trigger at its feet that reports the
// grass it walks through.
struct Figure {
  engine::GameObject* object;
  engine::Vec2 heading;
};

std::vector<Figure> AddFigures(BusyMap& map, Lcg& rng) {
  std::vector<Figure> figures;
  for (int i = 0; i < 200; ++i) {
    auto& o = map.engine.CreateObject("figure");
    o.SetPosition({rng.Below(kMapSize) + 0.5f, rng.Below(kMapSize) + 0.5f});
    o.layer = 11;
    o.AddComponent<engine::BoxCollider>().size = {0.8f, 0.8f};
    auto& feet = o.CreateChild("feet");
    auto& trigger = feet.AddComponent<engine::CircleCollider>();
    trigger.radius = 0.2f;
    trigger.isTrigger = true;
    trigger.reportsTriggers = true;
    trigger.triggerMask = map.grass;
    float angle = rng.Unit() * 6.283f;
    figures.push_back({&o, {std::cos(angle), std::sin(angle)}});
  }
  return figures;
}

// One logic frame of the figures: each takes a step of a sixteenth of a tile, checks the
// tile ahead as the game does (a ledge circle, the path box at distance 0, the triggers it
// would stand in), and the physics step dispatches the trigger contacts.
void FiguresFrame(BusyMap& map, std::vector<Figure>& figures) {
  engine::PhysicsWorld& physics = map.engine.physics();
  std::array<engine::Collider*, 8> found{};
  for (Figure& f : figures) {
    engine::Vec2 pos = f.object->Position() + f.heading * (1.f / 16);
    if (pos.x < 1 || pos.x > kMapSize - 1) f.heading.x = -f.heading.x;
    if (pos.y < 1 || pos.y > kMapSize - 1) f.heading.y = -f.heading.y;
    f.object->SetPosition(pos);
    engine::Vec2 ahead = pos + f.heading;
    benchmark::DoNotOptimize(physics.OverlapCircle(ahead, 0.2f, map.interactable));
    benchmark::DoNotOptimize(
        physics.BoxCast(ahead, {0.2f, 0.2f}, f.heading, 0, map.solid | map.interactable));
    benchmark::DoNotOptimize(physics.OverlapCircleAll(ahead, 0.2f, map.grass, found));
  }
  map.engine.time().BeginFrame(1.f / 60);
  physics.DispatchTriggers();
}

// Argument 1: through the index; 0: testing every collider.
void BM_FiguresFrame(benchmark::State& state) {
  BusyMap map;  // its own map: the figures must not slow the other benchmarks down
  map.engine.physics().useIndex = state.range(0) != 0;
  Lcg rng;
  std::vector<Figure> figures = AddFigures(map, rng);
  for (int i = 0; i < 120; ++i) FiguresFrame(map, figures);  // buffers at their largest
  long before = bench::Allocations();
  for (auto _ : state) FiguresFrame(map, figures);
  long after = bench::Allocations();
  double perFrame = state.iterations() ? 1.0 / static_cast<double>(state.iterations()) : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(after - before) * perFrame;
  // Seconds per frame over 16.7 ms, in percent.
  state.counters["pct_of_60hz_frame"] = benchmark::Counter(
      1.0 / 60 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FiguresFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapCircle);
BENCHMARK(BM_OverlapCircleAll);
BENCHMARK(BM_BoxCastStep);
BENCHMARK(BM_BoxCastFourTiles);
BENCHMARK(BM_RaycastAcrossMap);
BENCHMARK(BM_DispatchTriggers);
BENCHMARK_MAIN();
