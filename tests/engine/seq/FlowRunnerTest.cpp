/*
 * These tests run coroutine flows under a test harness and check how they stop and what happens at
 * their end. Each test builds its own harness, creates objects, starts a flow, steps the engine
 * and then reads flags that the coroutine and its end callback wrote through pointers and
 * references. Those flags are locals, so a flow that writes them must be over before they leave
 * scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/seq/FlowRunner.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using namespace engine;

namespace flowtest {

struct Figure : Component {};

// A townsperson's stage: it hides the figure it started from, then walks on to its end.
Co StageCo(Ref<GameObject> figure, bool* reachedEnd) {
  // Suspending first means the hide comes from a resumed flow, not from the call that started it.
  co_await WaitFrame();
  // The reference is tested after the wait, because the object may have gone while the flow was
  // suspended.
  if (figure) figure->SetActive(false);
  // This wait comes after the hide on purpose: a flow stopped by the hide is never resumed from
  // it, so reachedEnd stays false.
  co_await WaitSeconds(0.5f);
  *reachedEnd = true;
}

// On the figure's own component the stage stops when it hides the figure, and the game would
// wait for its end forever; on the runner it reaches its end.
TEST(FlowRunner, AFlowThatHidesItsOwnObjectStillReachesItsEnd) {
  for (const bool onRunner : {false, true}) {
    SCOPED_TRACE(onRunner ? "on the runner" : "on the figure");
    testkit::Harness h;
    GameObject& figure = h.engine().CreateObject("Townsperson");
    Figure& own = figure.AddComponent<Figure>();
    // The runner sits on an object of its own in the persistent scene, so hiding the figure leaves
    // it active.
    FlowRunner& runner =
        h.engine().persistentScene().CreateObject("Flows").AddComponent<FlowRunner>();
    bool reached = false;
    int ended = 0;
    if (onRunner) {
      runner.Run(StageCo(Ref<GameObject>(figure), &reached), [&] { ++ended; });
    } else {
      own.StartCo(StageCo(Ref<GameObject>(figure), &reached));
    }
    h.Step(60);
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_EQ(reached, onRunner);
    EXPECT_EQ(ended, onRunner ? 1 : 0);
  }
}

// Marks when its frame is freed.
struct Sentinel {
  bool* freed;
  explicit Sentinel(bool* f) : freed(f) {}
  // A copy would set the flag when it died, while the original was still in the frame.
  Sentinel(const Sentinel&) = delete;
  ~Sentinel() { *freed = true; }
};

// WorkCo itself acts on Throws and ThrowsAtOnce; the other endings are brought about from outside
// by the test body, and Finishes needs nothing done.
enum class Ending {
  Finishes,
  StoppedByHandle,
  AllStopped,
  Throws,
  ThrowsAtOnce,
  SubjectHidden,
  SubjectDestroyed,
  SubjectGoneBefore,
  RunnerDestroyed,
  RunnerHidden,
};

Co WorkCo(Ending how, bool* reachedEnd, bool* freed) {
  // As a local of the coroutine this lives in its frame, so the flag is set on a normal finish, on
  // a throw and when a suspended frame is destroyed. If the body never starts, it is never built
  // and the flag stays false.
  Sentinel s(freed);
  if (how == Ending::ThrowsAtOnce) throw std::runtime_error("no script");
  co_await WaitSeconds(0.25f);
  if (how == Ending::Throws) throw std::runtime_error("bad step");
  co_await WaitSeconds(0.25f);
  *reachedEnd = true;
}

struct EndCase {
  const char* name;
  Ending ending;
  bool reachesEnd;
  bool logsError;
};

// However a flow goes, its end runs once, after the flow's frame is gone (a flow that never
// ran made none).
TEST(FlowRunner, TheEndRunsExactlyOnceHoweverTheFlowGoes) {
  // Hiding a subject lets the flow reach its end, while destroying it stops the flow. Errors are
  // expected only for the two throws and the refused run, not for ordinary stops.
  const EndCase cases[] = {
      {"finishes", Ending::Finishes, true, false},
      {"stopped by its handle", Ending::StoppedByHandle, false, false},
      {"all stopped", Ending::AllStopped, false, false},
      {"throws half way", Ending::Throws, false, true},
      {"throws before its first wait", Ending::ThrowsAtOnce, false, true},
      {"its subject is hidden", Ending::SubjectHidden, true, false},
      {"its subject is destroyed", Ending::SubjectDestroyed, false, false},
      {"its subject was gone before it ran", Ending::SubjectGoneBefore, false, false},
      {"the runner is destroyed", Ending::RunnerDestroyed, false, false},
      {"the runner is hidden: refused", Ending::RunnerHidden, false, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Harness h;
    GameObject& subject = h.engine().CreateObject("Subject");
    GameObject& runnerObject = h.engine().persistentScene().CreateObject("Flows");
    FlowRunner& runner = runnerObject.AddComponent<FlowRunner>();
    bool reached = false;
    bool freed = false;
    // One entry is added per call of the end, holding whether the frame was already freed, so a
    // single comparison checks both the count and the order.
    std::vector<bool> endsWithFrameFreed;
    auto onEnd = [&] { endsWithFrameFreed.push_back(freed); };
    if (c.ending == Ending::RunnerHidden) runnerObject.SetActive(false);
    if (c.ending == Ending::SubjectGoneBefore) {
      h.engine().Destroy(subject);
      h.Step();
    }
    const bool watched = c.ending == Ending::SubjectHidden ||
                         c.ending == Ending::SubjectDestroyed ||
                         c.ending == Ending::SubjectGoneBefore;
    // The subject has been destroyed by now in that case, so an empty reference is passed instead
    // of one built from it.
    Ref<GameObject> about =
        c.ending == Ending::SubjectGoneBefore ? Ref<GameObject>() : Ref<GameObject>(subject);
    const SeqHandle flow = watched ? runner.Run(WorkCo(c.ending, &reached, &freed), about, onEnd)
                                   : runner.Run(WorkCo(c.ending, &reached, &freed), onEnd);
    // Few enough steps that the flow is still inside its half second of waits when the switch
    // below interferes.
    h.Step(5);
    switch (c.ending) {
      case Ending::StoppedByHandle:
        runner.Stop(flow);
        break;
      case Ending::AllStopped:
        runner.StopAll();
        break;
      case Ending::SubjectHidden:
        subject.SetActive(false);
        break;
      case Ending::SubjectDestroyed:
        h.engine().Destroy(subject);
        break;
      case Ending::RunnerDestroyed:
        h.engine().Destroy(runnerObject);
        break;
      default:
        break;
    }
    h.Step(60);
    EXPECT_EQ(reached, c.reachesEnd);
    const bool ran = c.ending != Ending::SubjectGoneBefore && c.ending != Ending::RunnerHidden;
    // The braces make a one-element vector: a finished flow gives {true} and a refused one
    // {false}. An end that ran twice would give two entries and fail.
    EXPECT_EQ(endsWithFrameFreed, std::vector<bool>{ran});
    EXPECT_EQ(!h.errors().empty(), c.logsError);
    // The runner went with its object in that case, so the reference must not be used.
    if (c.ending != Ending::RunnerDestroyed) {
      EXPECT_EQ(runner.RunningCount(), 0u);
    }
  }
}

// An end may hand over to the next flow on the same runner (a stage after a stage).
TEST(FlowRunner, AnEndMayRunTheNextFlow) {
  testkit::Harness h;
  FlowRunner& runner =
      h.engine().persistentScene().CreateObject("Flows").AddComponent<FlowRunner>();
  bool first = false;
  bool second = false;
  bool freed1 = false;
  bool freed2 = false;
  int ends = 0;
  runner.Run(WorkCo(Ending::Finishes, &first, &freed1), [&] {
    ++ends;
    // This call is made from inside the first flow's end, so the runner has to accept a new flow
    // while it is still ending another.
    runner.Run(WorkCo(Ending::Finishes, &second, &freed2), [&] { ++ends; });
  });
  // The steps must cover both flows one after the other, about a second of waits in all.
  h.Step(60);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(runner.RunningCount(), 0u);
}

}  // namespace flowtest
