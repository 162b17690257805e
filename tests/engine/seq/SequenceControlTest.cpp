/*
 * Tests how sequences, the coroutines run by the scheduler, are stopped, fail and are cleaned up.
 * Start runs a sequence to its first wait, and later harness steps resume it. It may end by its
 * handle, by its owner being destroyed or hidden, by an exception or by engine teardown. Many
 * tests run an endless ticking sequence that raises a flag when its frame is destroyed, so the
 * tick count shows whether it ran and the flag whether its frame was released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Sets *flag when destroyed: shows that a stopped sequence's frame was freed.
struct Sentinel {
  bool* flag;
  explicit Sentinel(bool* f) : flag(f) {}
  // A copy would raise the flag when it died, while the original still lived in the frame.
  Sentinel(const Sentinel&) = delete;
  ~Sentinel() { *flag = true; }
};

// Start brings it to the first wait with ticks still 0; each later resume adds one. The loop has
// no exit, so s is destroyed only when the frame itself is.
Co TickCo(int* ticks, bool* freed) {
  Sentinel s(freed);
  for (;;) {
    co_await WaitFrame();
    ++*ticks;
  }
}

struct Host : Component {};

TEST(SequenceControl, StopByHandleFreesTheFrameAndItNeverRunsAgain) {
  testkit::Harness h;
  int ticks = 0;
  bool freed = false;
  SeqHandle seq = h.engine().scheduler().Start(TickCo(&ticks, &freed));
  h.Step(3);
  EXPECT_EQ(ticks, 3);
  seq.Stop();
  EXPECT_TRUE(freed);
  EXPECT_FALSE(seq.IsRunning());
  h.Step(3);
  EXPECT_EQ(ticks, 3);
  seq.Stop();  // a second stop of an ended sequence does nothing
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0u);
}

// The wait is far longer than the test's single step, so the flag the test reads can be raised
// only by the stop, not by the sequence reaching its end.
Co GrandchildCo(bool* freed) {
  Sentinel s(freed);
  co_await WaitSeconds(100);
}
Co MiddleCo(bool* freed, bool* grandFreed) {
  Sentinel s(freed);
  co_await GrandchildCo(grandFreed);
}

TEST(SequenceControl, StoppingAParentStopsTheChildItAwaits) {
  testkit::Harness h;
  bool middle = false;
  bool grand = false;
  SeqHandle seq = h.engine().scheduler().Start(MiddleCo(&middle, &grand));
  h.Step();
  seq.Stop();
  EXPECT_TRUE(middle);
  EXPECT_TRUE(grand);
}

Co SelfStopCo(SeqHandle* self, std::vector<std::string>* out) {
  out->push_back("a");
  co_await WaitFrame();
  // The handle reports the end at once, but the frame can't be destroyed while its own code is
  // executing, so the body carries on until it next suspends.
  self->Stop();
  EXPECT_FALSE(self->IsRunning());
  out->push_back("b");  // runs on to the next wait, then ends there
  co_await WaitFrame();
  out->push_back("never");
}

TEST(SequenceControl, ASequenceCanStopItself) {
  std::vector<std::string> out;
  testkit::Harness h;
  SeqHandle self;
  // Start returns at the first wait, so self is assigned before the sequence reads it in the next
  // step.
  self = h.engine().scheduler().Start(SelfStopCo(&self, &out));
  h.Step(3);
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0u);
}

// Takes a pointer because the test starts this sequence before its victim and fills in the handle
// afterwards.
Co StopOtherCo(SeqHandle* other) {
  co_await WaitFrame();
  other->Stop();
}

Co StarterCo(Scheduler* scheduler, int* ticks, bool* freed, std::vector<SeqHandle>* started) {
  co_await WaitFrame();
  // Started mid-step: it runs to its first wait now and is not stepped again this frame.
  for (int i = 0; i < 50; ++i) started->push_back(scheduler->Start(TickCo(ticks, freed)));
}

TEST(SequenceControl, StartingAndStoppingDuringAStepIsSafe) {
  testkit::Harness h;
  Scheduler& s = h.engine().scheduler();
  int ticks = 0;
  bool freed = false;
  SeqHandle victim;
  s.Start(StopOtherCo(&victim));
  victim = s.Start(TickCo(&ticks, &freed));
  // Sequences resume in start order, so the stopper runs first and the victim is gone before its
  // turn.
  h.Step();
  EXPECT_TRUE(freed);
  EXPECT_EQ(ticks, 0) << "stopped by an earlier sequence in the same step";

  int newTicks = 0;
  bool newFreed = false;
  std::vector<SeqHandle> started;
  s.Start(StarterCo(&s, &newTicks, &newFreed, &started));
  // This step starts fifty sequences, each up to its first wait, so newTicks is 0; the following
  // step resumes each once, giving 50. They share one freed flag, which can't tell them apart, so
  // their end is checked by RunningCount.
  h.Step();
  EXPECT_EQ(newTicks, 0);
  h.Step();
  EXPECT_EQ(newTicks, 50);
  for (auto& seq : started) seq.Stop();
  EXPECT_EQ(s.RunningCount(), 0u);
}

Co OrderCo(int id, std::vector<int>* out) {
  for (;;) {
    co_await WaitFrame();
    out->push_back(id);
  }
}

TEST(SequenceControl, SequencesResumeInStartOrderAfterSlotsAreReused) {
  std::vector<int> out;
  testkit::Harness h;
  Scheduler& s = h.engine().scheduler();
  SeqHandle a = s.Start(OrderCo(1, &out));
  s.Start(OrderCo(2, &out));
  h.Step();
  a.Stop();
  h.Step();  // a's slot is free now
  // If the scheduler resumed by slot, 3 would take the place of 1 and come before 2; the expected
  // order 2, 3 follows the starts.
  s.Start(OrderCo(3, &out));
  out.clear();
  h.Step();
  EXPECT_EQ(out, (std::vector<int>{2, 3}));
  EXPECT_FALSE(a.IsRunning()) << "a reused slot does not revive an old handle";
}

TEST(SequenceControl, OwnedSequencesStopWhenTheObjectIsHiddenButNotWhenDisabled) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  auto& host = obj.AddComponent<Host>();
  int ticks = 0;
  bool freed = false;
  SeqHandle seq = host.StartCo(TickCo(&ticks, &freed));
  host.SetEnabled(false);
  h.Step();
  EXPECT_EQ(ticks, 1) << "a disabled component keeps its sequences";
  // Disabling let one tick through; hiding stops the sequence for good and frees its frame within
  // this call.
  obj.SetActive(false);
  EXPECT_TRUE(freed);
  EXPECT_FALSE(seq.IsRunning());
  obj.SetActive(true);
  h.Step();
  EXPECT_EQ(ticks, 1) << "showing the object again does not revive them";
}

TEST(SequenceControl, HidingAParentStopsTheSequencesOfItsChildren) {
  testkit::Harness h;
  auto& parent = h.engine().CreateObject("p");
  auto& host = parent.CreateChild("c").AddComponent<Host>();
  int ticks = 0;
  bool freed = false;
  host.StartCo(TickCo(&ticks, &freed));
  // The test hides the parent alone; the child's sequence stops because the child is now hidden
  // through it.
  parent.SetActive(false);
  EXPECT_TRUE(freed);
}

TEST(SequenceControl, DestroyStopsOwnedSequencesAtOnce) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  auto& host = obj.AddComponent<Host>();
  int ticks = 0;
  bool freed = false;
  host.StartCo(TickCo(&ticks, &freed));
  h.engine().Destroy(obj);
  EXPECT_TRUE(freed) << "before the end of the frame";
  h.Step();
  EXPECT_EQ(ticks, 0);
}

TEST(SequenceControl, DestroyingOnlyTheComponentStopsItsSequences) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  auto& host = obj.AddComponent<Host>();
  auto& other = obj.AddComponent<Host>();
  int ticks = 0;
  bool freed = false;
  bool otherFreed = false;
  host.StartCo(TickCo(&ticks, &freed));
  // Both count into the same ticks, so the 1 after the step comes from other alone.
  other.StartCo(TickCo(&ticks, &otherFreed));
  h.engine().Destroy(host);
  EXPECT_TRUE(freed);
  EXPECT_FALSE(otherFreed);
  h.Step();
  EXPECT_EQ(ticks, 1);
}

TEST(SequenceControl, StartOnAHiddenObjectIsRefusedWithAnError) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  auto& host = obj.AddComponent<Host>();
  obj.SetActive(false);
  int ticks = 0;
  bool freed = false;
  SeqHandle seq = host.StartCo(TickCo(&ticks, &freed));
  EXPECT_FALSE(seq.IsRunning());
  h.Step();
  EXPECT_EQ(ticks, 0);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("\"o\""), std::string::npos) << h.errors()[0];
}

TEST(SequenceControl, StopAllCoStopsOnlyThatComponentsSequences) {
  testkit::Harness h;
  auto& a = h.engine().CreateObject("a").AddComponent<Host>();
  auto& b = h.engine().CreateObject("b").AddComponent<Host>();
  int ticks = 0;
  bool aFreed = false;
  bool aFreed2 = false;
  bool bFreed = false;
  a.StartCo(TickCo(&ticks, &aFreed));
  a.StartCo(TickCo(&ticks, &aFreed2));
  SeqHandle kept = b.StartCo(TickCo(&ticks, &bFreed));
  bool freeFreed = false;
  h.engine().scheduler().Start(TickCo(&ticks, &freeFreed));
  // Running now are two sequences of a, one of b and one without an owner, started on the
  // scheduler; the last two must be left alone.
  a.StopAllCo();
  EXPECT_TRUE(aFreed && aFreed2);
  EXPECT_FALSE(bFreed || freeFreed);
  b.StopCo(kept);
  EXPECT_TRUE(bFreed);
}

struct Mover : Component {};

Co ThrowAfterFrameCo() {
  co_await WaitFrame();
  throw std::runtime_error("broken step");
}

TEST(SequenceControl, AnExceptionEndsOnlyItsSequenceAndNamesTheOwner) {
  testkit::Harness h;
  std::vector<LogEntry> entries;
  h.engine().log().AddListener([&](const LogEntry& e) { entries.push_back(e); });
  auto& player = h.engine().CreateObject("World").CreateChild("Player");
  SeqHandle bad = player.AddComponent<Mover>().StartCo(ThrowAfterFrameCo());
  int ticks = 0;
  bool freed = false;
  SeqHandle good = h.engine().scheduler().Start(TickCo(&ticks, &freed));
  h.Step(2);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_EQ(ticks, 2);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, LogLevel::Exception);
  EXPECT_EQ(entries[0].message, "broken step");
  EXPECT_NE(entries[0].trace.find("Mover"), std::string::npos) << entries[0].trace;
  EXPECT_NE(entries[0].trace.find("World/Player"), std::string::npos) << entries[0].trace;
  good.Stop();
}

Co FailingChildCo() {
  co_await WaitFrame();
  throw std::runtime_error("child failed");
}

Co ParentOfFailingChildCo(std::vector<std::string>* out) {
  // The child's exception is logged and not rethrown here, so the parent goes on as after a normal
  // end, in the same step.
  co_await FailingChildCo();
  out->push_back("parent resumed");
  co_await WaitFrame();
  out->push_back("parent end");
}

TEST(SequenceControl, AParentAwaitingAFailedChildResumes) {
  std::vector<std::string> out;
  testkit::Harness h;
  h.engine().scheduler().Start(ParentOfFailingChildCo(&out));
  h.Step(2);
  EXPECT_EQ(out, (std::vector<std::string>{"parent resumed", "parent end"}));
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0], "child failed");
}

Co ThrowingConditionCo(int* polls) {
  auto cond = [polls]() -> bool {
    // The third poll throws. Five steps would allow more polls, so a final count of 3 shows that
    // polling ended there.
    if (++*polls == 3) throw std::runtime_error("bad condition");
    return false;
  };
  co_await WaitUntil(cond);
}

TEST(SequenceControl, AConditionThatThrowsEndsItsSequence) {
  testkit::Harness h;
  int polls = 0;
  SeqHandle seq = h.engine().scheduler().Start(ThrowingConditionCo(&polls));
  h.Step(5);
  EXPECT_EQ(polls, 3);
  EXPECT_FALSE(seq.IsRunning());
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0], "bad condition");
}

Co CapturedStringCo(std::string name, std::string* out) {
  co_await WaitFrame();
  auto ready = [name] { return name.size() > 3; };  // own statement: see Co.h
  co_await WaitUntil(ready);
  *out = name;
}

TEST(SequenceControl, ParametersAreKeptByValueInTheFrame) {
  testkit::Harness h;
  std::string out;
  {
    // temp is gone before the first step, and its length makes it own heap storage, so a frame
    // holding a mere reference would read freed memory.
    std::string temp = "a name longer than the small-string buffer";
    h.engine().scheduler().Start(CapturedStringCo(temp, &out));
  }
  h.Step(2);
  EXPECT_EQ(out, "a name longer than the small-string buffer");
}

TEST(SequenceControl, TheEngineFreesSequencesStillRunningAtShutdown) {
  // Declared outside the block: the harness is torn down at its closing brace, and the flags are
  // read after that.
  bool owned = false;
  bool free = false;
  {
    testkit::Harness h;
    int ticks = 0;
    h.engine().CreateObject("o").AddComponent<Host>().StartCo(TickCo(&ticks, &owned));
    h.engine().scheduler().Start(TickCo(&ticks, &free));
    h.Step();
  }
  EXPECT_TRUE(owned);
  EXPECT_TRUE(free);
}

}  // namespace
