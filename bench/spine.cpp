// The logic frame of map 0 headless: the clock running, the player walking back and forth
// with a follower behind it and 20 townspeople walking square patterns. Reports the frame
// time as a percentage of a 60 Hz frame (16.7 ms) and the allocations per frame (counted
// through operator new) once the scene is warm (a day played). BM_SpineDay plays a whole
// game day (every clock event: lights, sounds, the new day and its screen, fades) after a
// warm-up day and counts the allocations and the frames that allocated; both must be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/WorldSetup.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFigures = 20;
constexpr int kFramesPerLeg = 90;  // the player turns round every 1.5 s

// Walks its figure round a 2 x 2 square, one step whenever it stands.
class PatternWalker : public engine::Component {
 public:
  void Update() override {
    auto* ch = gameObject().GetComponent<game::Character>();
    if (!ch) return;
    ch->HandleUpdate();
    if (ch->isMoving) return;
    static constexpr engine::Vec2 kLegs[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    ch->StartMove(kLegs[(step_ / 2) % 4]);
    ++step_;
  }

 private:
  int step_ = 0;
};

void AddTownsperson(engine::Engine& engine, int index) {
  engine::GameObject& o = engine.CreateObject("Townsperson");
  o.localPosition = {4.5f + 3.f * static_cast<float>(index % 10), 22.5f + 4.f * (index / 10)};
  auto& ren = o.AddComponent<engine::SpriteRenderer>();
  ren.SetSortingLayer("Figures");
  auto& anim = o.AddComponent<game::CharacterAnimator>();
  const std::string base = "npc_" + std::to_string(index % 12) + "_walk_";
  for (auto* list : {&anim.walkDownSprites, &anim.walkUpSprites, &anim.walkLeftSprites,
                     &anim.walkRightSprites}) {
    const char* dir = list == &anim.walkDownSprites   ? "down"
                      : list == &anim.walkUpSprites   ? "up"
                      : list == &anim.walkLeftSprites ? "left"
                                                      : "right";
    for (int i = 0; i < 4; ++i) list->push_back(base + dir + "_" + std::to_string(i));
  }
  o.AddComponent<game::Character>();
  o.AddComponent<PatternWalker>();
}

struct Spine {
  engine::Engine engine;
  game::World world;
  long frame = 0;

  Spine() {
    game::GameController& gc = game::CreateGameCore(engine);
    game::SetUpNewGameCore(gc);
    game::WorldOptions options;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.follower = true;
    std::string error;
    // The battles, items and party are not set up here: their map objects stand as markers.
    gametest::DeclareObjectTypesOfEveryPart(engine);
    if (!game::CreateWorld(engine, gc, options, world, error)) std::abort();
    for (int i = 0; i < kFigures; ++i) AddTownsperson(engine, i);
  }

  void Step() {
    const bool right = (frame / kFramesPerLeg) % 2 == 0;
    engine.input().SetKey(engine::Key::Right, right);
    engine.input().SetKey(engine::Key::Left, !right);
    engine.Step(kFrame);
    ++frame;
  }
};

// 24 game hours at the fixed frame time.
long FramesPerDay() {
  const game::GameClock clock;
  const double day = 24.0 * 12.0 * static_cast<double>(clock.timePerTick);
  return static_cast<long>(day / static_cast<double>(kFrame)) + 1;
}

void BM_SpineFrame(benchmark::State& state) {
  Spine spine;
  // Warm for a whole day: a long run meets every clock event (and a pass-out) again.
  for (long i = 0; i < FramesPerDay(); ++i) spine.Step();
  const long before = bench::Allocations();
  for (auto _ : state) spine.Step();
  const double perFrame =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = perFrame;
  // Seconds per frame over 16.7 ms, in percent.
  state.counters["pct_of_60hz_frame"] =
      benchmark::Counter(1.0 / (100.0 / 0.0167), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_SpineDay(benchmark::State& state) {
  Spine spine;
  const long frames = FramesPerDay();
  for (long i = 0; i < frames; ++i) spine.Step();  // the first day grows every list
  long allocations = 0;
  long allocatingFrames = 0;
  for (auto _ : state) {
    for (long i = 0; i < frames; ++i) {
      const long before = bench::Allocations();
      spine.Step();
      const long made = bench::Allocations() - before;
      allocations += made;
      allocatingFrames += made > 0;
    }
  }
  const double played = static_cast<double>(frames) * static_cast<double>(state.iterations());
  state.counters["frames"] = played;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / played;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
}

}  // namespace

BENCHMARK(BM_SpineFrame);
BENCHMARK(BM_SpineDay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
