/*
 * Runs coroutines that hand back a value and checks what the awaiting coroutine receives, on which
 * frame, and what is left running afterwards. The children wait a given number of frames, throw,
 * or sleep for a long time, and the parents record the outcome through pointers to locals of the
 * test. An awaited result tests as empty when the child threw or was default-constructed, so a
 * parent checks it before use. Frames advance by explicit steps of the harness, which lets the
 * tests name the exact frame of a result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/seq/CoOf.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Lives as a local inside a coroutine, so its destructor reports when the coroutine frame is
// destroyed, even if the body never reached its end. Copying is deleted because a dying copy would
// set the flag early.
struct ValueSentinel {
  bool* flag;
  explicit ValueSentinel(bool* f) : flag(f) {}
  ValueSentinel(const ValueSentinel&) = delete;
  ~ValueSentinel() { *flag = true; }
};

// Takes the name by value so that it is kept in the coroutine frame across the waits. With 0
// frames the loop never suspends.
CoOf<std::string> NameAfterCo(int frames, std::string name) {
  for (int i = 0; i < frames; ++i) co_await WaitFrame();
  co_return name + "!";
}

// The co_await makes this a coroutine even when its branch is skipped, so the exception leaves the
// coroutine body and not the plain call that creates it.
CoOf<int> FailingCo(bool beforeAnyWait) {
  if (!beforeAnyWait) co_await WaitFrame();
  throw std::runtime_error("no answer");
}

CoOf<int> EndsWithoutValueCo(bool* freed) {
  ValueSentinel s(freed);
  co_await WaitSeconds(100);
  co_return 1;
}

// Collects what each awaited child gave, so a test sees values, order and frame together.
struct Results {
  std::vector<std::string> got;
  std::vector<long> frames;
};

// Takes a function that makes the child, so the child is created inside the running parent. An
// empty result is recorded as "none".
template <typename Make>
Co CollectCo(Results* out, Engine* engine, Make make) {
  auto value = co_await make();
  out->got.push_back(value ? *value : "none");
  out->frames.push_back(static_cast<long>(engine->time().frameCount));
}

TEST(ValuedSequence, TheAwaitingSequenceGetsTheValueWhenTheChildEnds) {
  testkit::Harness h;
  Results r;
  auto make = [] { return NameAfterCo(3, "ada"); };
  h.engine().scheduler().Start(CollectCo(&r, &h.engine(), make));
  const long started = h.engine().time().frameCount;
  // Start already ran the child up to its first wait. Steps one and two bring it to the second and
  // third waits, and step three ends it, hence started + 3.
  h.Step(2);
  EXPECT_TRUE(r.got.empty());
  h.Step();
  ASSERT_EQ(r.got, (std::vector<std::string>{"ada!"}));
  EXPECT_EQ(r.frames[0], started + 3);
}

TEST(ValuedSequence, AChildWithoutWaitsGivesItsValueAtOnce) {
  testkit::Harness h;
  Results r;
  auto make = [] { return NameAfterCo(0, "now"); };
  h.engine().scheduler().Start(CollectCo(&r, &h.engine(), make));
  // No step was taken: Start runs the parent until it first suspends, and a child that never waits
  // does not suspend it.
  EXPECT_EQ(r.got, (std::vector<std::string>{"now!"}));
}

struct NoValueCase {
  const char* name;
  bool beforeAnyWait;
  bool empty;  // a default CoOf: what an unplugged hook gives
};

class NoValue : public ::testing::TestWithParam<NoValueCase> {};

TEST_P(NoValue, TheParentResumesWithNothingAndTheFailureIsLogged) {
  const NoValueCase& c = GetParam();
  testkit::Harness h;
  std::vector<std::string> out;
  // The lambda captures nothing and gets its data as parameters, because parameters are stored in
  // the coroutine frame while captures stay in the lambda object.
  auto parent = [](std::vector<std::string>* log, NoValueCase c) -> Co {
    std::optional<int> v;
    if (c.empty) {
      v = co_await CoOf<int>();
    } else {
      v = co_await FailingCo(c.beforeAnyWait);
    }
    log->push_back(v ? std::to_string(*v) : "none");
    // One more wait after the child shows that the parent goes on as a normal sequence and was not
    // ended by the child's exception.
    co_await WaitFrame();
    log->push_back("parent end");
  };
  h.engine().scheduler().Start(parent(&out, c));
  h.Step(3);
  EXPECT_EQ(out, (std::vector<std::string>{"none", "parent end"}));
  // Awaiting an empty CoOf counts as no failure, so it gives nothing and logs nothing.
  if (c.empty) {
    EXPECT_TRUE(h.errors().empty());
  } else {
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], "no answer");
  }
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoValue,
                         ::testing::Values(NoValueCase{"ThrowsAtOnce", true, false},
                                           NoValueCase{"ThrowsAfterAWait", false, false},
                                           NoValueCase{"Empty", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

Co AwaitForeverCo(bool* freed, bool* resumed) {
  co_await EndsWithoutValueCo(freed);
  *resumed = true;
}

TEST(ValuedSequence, StoppingTheParentFreesTheChildAndNeverResumesIt) {
  testkit::Harness h;
  bool freed = false;
  bool resumed = false;
  SeqHandle seq = h.engine().scheduler().Start(AwaitForeverCo(&freed, &resumed));
  h.Step(2);
  EXPECT_FALSE(freed);
  // Stop destroys the waiting child at once: the flag is checked before another step is taken.
  seq.Stop();
  EXPECT_TRUE(freed);
  h.Step(2);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0u);
}

CoOf<int> SumOfChildrenCo() {
  std::optional<std::string> a = co_await NameAfterCo(1, "ab");
  std::optional<std::string> b = co_await NameAfterCo(2, "cde");
  // "ab!" has 3 characters and "cde!" has 4, which gives 7. The waits add up as well, 1 + 2
  // frames, so the total arrives on the third step.
  co_return static_cast<int>(a.value_or("").size() + b.value_or("").size());
}

TEST(ValuedSequence, ValuedSequencesNestAndWaitLikeAnyOther) {
  testkit::Harness h;
  std::optional<int> total;
  auto parent = [](std::optional<int>* out) -> Co { *out = co_await SumOfChildrenCo(); };
  h.engine().scheduler().Start(parent(&total));
  h.Step(2);
  EXPECT_FALSE(total.has_value());
  h.Step();
  EXPECT_EQ(total, 7);
}

}  // namespace
