// Timed sequences and tweens on a busy frame: 10,000 live sequences stepped one frame, 100
// flows on a runner stepped one whole engine frame, and 1,000 running tweens stepped one
// frame. Reports the time per frame and the allocations per
// frame (counted through operator new), which must be 0 in a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/seq/FlowRunner.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

engine::Co EveryFrameCo(int* work) {
  for (;;) {
    co_await engine::WaitFrame();
    ++*work;
  }
}

engine::Co TimedCo(float seconds, int* work) {
  for (;;) {
    co_await engine::WaitSeconds(seconds);
    ++*work;
  }
}

engine::Co ConditionCo(const engine::Time* time, int* work) {
  auto evenFrame = [time] { return time->frameCount % 2 == 0; };
  for (;;) {
    co_await engine::WaitUntil(evenFrame);
    ++*work;
    co_await engine::WaitFrame();
  }
}

engine::Co LoopingChildCo(int* work) {
  for (;;) {
    co_await engine::WaitRealSeconds(0.1f);
    ++*work;
  }
}

// Resumes through a parent into its child. (Awaiting a new child each time would allocate
// that child's frame: frames are allocated when a sequence starts, by design.)
engine::Co ParentCo(int* work) {
  co_await LoopingChildCo(work);
}

void ReportAllocations(benchmark::State& state, long allocated) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  if (allocated != 0) {
    state.SkipWithError(
        ("a steady frame allocated " + std::to_string(allocated) + " times").c_str());
  }
}

// Steps the engine's clock and one service only: the rest of the frame belongs to others.
template <typename StepFn>
void RunFrames(benchmark::State& state, engine::Engine& e, StepFn step) {
  for (int i = 0; i < 120; ++i) {  // warm up: every kind of wait has come round
    e.time().BeginFrame(kFrame);
    step();
  }
  long before = bench::Allocations();
  for (auto _ : state) {
    e.time().BeginFrame(kFrame);
    step();
  }
  ReportAllocations(state, bench::Allocations() - before);
}

void BM_SequencesStepOneFrame(benchmark::State& state) {
  engine::Engine e;
  int work = 0;
  const int count = static_cast<int>(state.range(0));
  // A mix: every-frame loops, timed waits, conditions, and parents awaiting a child.
  for (int i = 0; i < count; ++i) {
    switch (i % 4) {
      case 0:
        e.scheduler().Start(EveryFrameCo(&work));
        break;
      case 1:
        e.scheduler().Start(TimedCo(0.05f + 0.01f * static_cast<float>(i % 7), &work));
        break;
      case 2:
        e.scheduler().Start(ConditionCo(&e.time(), &work));
        break;
      default:
        e.scheduler().Start(ParentCo(&work));
        break;
    }
  }
  RunFrames(state, e, [&] { e.scheduler().Step(); });
  benchmark::DoNotOptimize(work);
  state.counters["sequences"] = static_cast<double>(e.scheduler().RunningCount());
  e.scheduler().StopAll();
}
BENCHMARK(BM_SequencesStepOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A townsperson's stage: it hides its own figure, then goes on.
engine::Co StageCo(engine::Ref<engine::GameObject> figure, int* work) {
  if (figure) figure->SetActive(false);
  for (;;) {
    co_await engine::WaitSeconds(0.05f);
    ++*work;
    co_await engine::WaitFrame();
  }
}

// Flows on a runner, each watching the figure it hid: whole engine frames (the runner's
// watch, the sequences) of running flows.
void BM_FlowsStepOneFrame(benchmark::State& state) {
  engine::Engine e;
  auto& runner = e.persistentScene().CreateObject("Flows").AddComponent<engine::FlowRunner>();
  int work = 0;
  int ended = 0;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::GameObject> figure(e.CreateObject("Figure"));
    runner.Run(StageCo(figure, &work), figure, [&ended] { ++ended; });
  }
  for (int i = 0; i < 120; ++i) e.Step(kFrame);
  const long before = bench::Allocations();
  for (auto _ : state) e.Step(kFrame);
  ReportAllocations(state, bench::Allocations() - before);
  benchmark::DoNotOptimize(work);
  state.counters["flows"] = static_cast<double>(runner.RunningCount());
  runner.StopAll();
  if (ended != count) state.SkipWithError("a flow ended without its end");
}
BENCHMARK(BM_FlowsStepOneFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TweensStepOneFrame(benchmark::State& state) {
  engine::Engine e;
  engine::TweenManager& tweens = e.tweens();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = e.CreateObject("t");
    float f = static_cast<float>(i % 10);
    // Endless loops keep the set steady; a spread of kinds and eases.
    switch (i % 4) {
      case 0:
        tweens.Move(o, {f, 1}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      case 1:
        tweens.Jump(o, {f, 0}, 1, 2, 0.7f).SetLoops(-1);
        break;
      case 2:
        tweens.Scale(o, 2, 0.4f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
        break;
      default:
        tweens.ShakePosition(o, 0.3f, 0.5f).SetLoops(-1);
        break;
    }
  }
  RunFrames(state, e, [&] { tweens.Step(); });
  state.counters["tweens"] = static_cast<double>(tweens.RunningCount());
}
BENCHMARK(BM_TweensStepOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
