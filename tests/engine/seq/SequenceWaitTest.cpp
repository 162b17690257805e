/*
 * Tests when a waiting sequence resumes: in which frame, and where in that frame. Time waits,
 * conditions, end-of-frame waits, child sequences and handles of other sequences are covered. The
 * sequences note the frame number or a line of text as they go, and the tests step the harness and
 * compare these notes with what is expected. A step is a sixtieth of a second, and the frame count
 * is 0 until the first one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Notes the frame in which the code after the wait ran (-1 while waiting).
Co TimedCo(Engine* engine, std::function<Wait()> makeWait, int64_t* resumedAt) {
  // makeWait is held by value in the frame and called here, so the wait is built when the sequence
  // reaches this line, not when the case table is.
  co_await makeWait();
  *resumedAt = engine->time().frameCount;
}

struct WaitCase {
  const char* name;
  std::function<Wait()> wait;
  float timeScale;
  int64_t frame;  // frame in which it resumes when started before frame 1
};

class TimedWait : public testing::TestWithParam<WaitCase> {};

TEST_P(TimedWait, EndsInTheFirstFrameThatReachesItsTime) {
  const WaitCase& c = GetParam();
  testkit::Harness h;
  h.engine().time().timeScale = c.timeScale;
  int64_t resumedAt = -1;
  h.engine().scheduler().Start(TimedCo(&h.engine(), c.wait, &resumedAt));
  // For HalfSecond this takes 29 steps, with no resume yet, and the next step is frame 30. A case
  // of frame 1 makes this Step(0), leaving just the check that Start itself did not pass the wait.
  h.Step(static_cast<int>(c.frame) - 1);
  EXPECT_EQ(resumedAt, -1) << "resumed a frame early";
  h.Step();
  EXPECT_EQ(resumedAt, c.frame);
}

// At 60 frames a second 0.02 s is 1.2 frames, so that wait ends in frame 2. One scaled second at
// half speed takes 120 frames, while a real second still takes 60. The last argument turns each
// case name into part of the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Waits, TimedWait,
    testing::Values(WaitCase{"Frame", [] { return WaitFrame(); }, 1, 1},
                    WaitCase{"HalfSecond", [] { return WaitSeconds(0.5f); }, 1, 30},
                    WaitCase{"OneSecond", [] { return WaitSeconds(1); }, 1, 60},
                    WaitCase{"ZeroSecondsStillYields", [] { return WaitSeconds(0); }, 1, 1},
                    WaitCase{"PartFrameRoundsUp", [] { return WaitSeconds(0.02f); }, 1, 2},
                    WaitCase{"ScaledAtHalfSpeed", [] { return WaitSeconds(1); }, 0.5f, 120},
                    WaitCase{"RealIgnoresTimeScale", [] { return WaitRealSeconds(1); }, 0.5f, 60},
                    WaitCase{"RealWhilePaused", [] { return WaitRealSeconds(0.25f); }, 0, 15}),
    [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

TEST(SequenceWaits, ScaledWaitNeverEndsWhileTimeIsStopped) {
  testkit::Harness h;
  h.engine().time().timeScale = 0;
  int64_t resumedAt = -1;
  h.engine().scheduler().Start(TimedCo(
      &h.engine(), [] { return WaitSeconds(0.1f); }, &resumedAt));
  // Frames go on counting while scaled time stands still, so after 600 of them the wait still
  // needs its full 0.1 s: six more frames, hence 606.
  h.Step(600);
  EXPECT_EQ(resumedAt, -1);
  h.engine().time().timeScale = 1;
  h.Step(6);
  EXPECT_EQ(resumedAt, 606);
}

Co ConditionCo(bool until, const bool* flag, std::vector<std::string>* out) {
  out->push_back("before");
  // Reads through the pointer at each poll, so a test can change the flag after the start.
  auto raised = [flag] { return *flag; };
  if (until) {
    co_await WaitUntil(raised);
  } else {
    co_await WaitWhile(raised);
  }
  out->push_back("after");
}

TEST(SequenceWaits, ConditionAlreadyMetPassesWithoutYielding) {
  std::vector<std::string> out;
  testkit::Harness h;
  bool flag = true;
  // No step is made in this test: Start must run the sequence through the met condition to its
  // end.
  h.engine().scheduler().Start(ConditionCo(true, &flag, &out));
  EXPECT_EQ(out, (std::vector<std::string>{"before", "after"}));
  out.clear();
  flag = false;
  h.engine().scheduler().Start(ConditionCo(false, &flag, &out));
  EXPECT_EQ(out, (std::vector<std::string>{"before", "after"}));
}

TEST(SequenceWaits, ConditionNotMetWaitsUntilItIs) {
  std::vector<std::string> out;
  testkit::Harness h;
  bool flag = false;
  SeqHandle seq = h.engine().scheduler().Start(ConditionCo(true, &flag, &out));
  h.Step(10);
  EXPECT_EQ(out, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(seq.IsRunning());
  flag = true;
  h.Step();
  EXPECT_EQ(out.back(), "after");
  EXPECT_FALSE(seq.IsRunning());
}

struct FlagRaiser : Component {
  int frame = 0;
  bool* flag = nullptr;
  std::vector<std::string>* out = nullptr;
  void Update() override {
    if (engine().time().frameCount == frame) *flag = true;
    out->push_back("Update " + std::to_string(engine().time().frameCount));
  }
  void LateUpdate() override {
    out->push_back("LateUpdate " + std::to_string(engine().time().frameCount));
  }
};

Co NoteCo(Engine* engine, const bool* flag, std::vector<std::string>* out) {
  auto raised = [flag] { return *flag; };
  co_await WaitUntil(raised);
  out->push_back("resumed " + std::to_string(engine->time().frameCount));
}

TEST(SequenceWaits, ConditionSetInUpdateResumesBeforeLateUpdateOfThatFrame) {
  std::vector<std::string> out;
  testkit::Harness h;
  bool flag = false;
  auto& raiser = h.engine().CreateObject("raiser").AddComponent<FlagRaiser>();
  raiser.frame = 3;
  raiser.flag = &flag;
  raiser.out = &out;
  h.engine().scheduler().Start(NoteCo(&h.engine(), &flag, &out));
  h.Step(3);
  // Frames 1 and 2 leave two entries each and frame 3 leaves three, so the last three belong to
  // frame 3. Their order shows the condition being polled after Update and before LateUpdate.
  std::vector<std::string> frame3(out.end() - 3, out.end());
  EXPECT_EQ(frame3, (std::vector<std::string>{"Update 3", "resumed 3", "LateUpdate 3"}));
}

Co EndOfFrameCo(Engine* engine, std::vector<std::string>* out) {
  for (int i = 0; i < 2; ++i) {
    // The second wait begins at the end of a frame and must not be met by that same moment, so it
    // lasts until the next frame's end.
    co_await WaitEndOfFrame();
    out->push_back("end of frame " + std::to_string(engine->time().frameCount));
  }
}

struct StartsEndOfFrameWait : Component {
  std::vector<std::string>* out = nullptr;
  void Update() override {
    // Started in Update of frame 2, the first wait can still end in that frame; the second then
    // ends in frame 3.
    if (engine().time().frameCount == 2) StartCo(EndOfFrameCo(&engine(), out));
  }
  void LateUpdate() override {
    out->push_back("LateUpdate " + std::to_string(engine().time().frameCount));
  }
};

TEST(SequenceWaits, EndOfFrameResumesAfterLateUpdateOnceAFrame) {
  std::vector<std::string> out;
  testkit::Harness h;
  h.engine().CreateObject("s").AddComponent<StartsEndOfFrameWait>().out = &out;
  h.Step(4);
  EXPECT_EQ(out, (std::vector<std::string>{"LateUpdate 1", "LateUpdate 2", "end of frame 2",
                                           "LateUpdate 3", "end of frame 3", "LateUpdate 4"}));
}

Co ChildCo(std::vector<std::string>* out) {
  out->push_back("child start");
  co_await WaitFrame();
  out->push_back("child end");
}

Co ParentCo(std::vector<std::string>* out) {
  out->push_back("parent start");
  co_await ChildCo(out);
  out->push_back("parent resumed");
  co_await ChildCo(out);
  out->push_back("parent end");
}

TEST(SequenceWaits, AwaitedChildRunsAtOnceAndParentResumesWhenItEnds) {
  std::vector<std::string> out;
  testkit::Harness h;
  SeqHandle seq = h.engine().scheduler().Start(ParentCo(&out));
  EXPECT_EQ(out, (std::vector<std::string>{"parent start", "child start"}));
  h.Step();
  // The parent goes on in the same step, straight into the second child.
  EXPECT_EQ(out, (std::vector<std::string>{"parent start", "child start", "child end",
                                           "parent resumed", "child start"}));
  h.Step();
  EXPECT_EQ(out.back(), "parent end");
  EXPECT_FALSE(seq.IsRunning());
}

Co InstantCo(int* runs) {
  ++*runs;
  co_return;
}

Co ManyInstantChildrenCo(int* runs) {
  // No child suspends, so the loop runs through 1000 of them within Start, and the parent is
  // already over when Start returns.
  for (int i = 0; i < 1000; ++i) co_await InstantCo(runs);
}

TEST(SequenceWaits, ChildWithoutWaitsReturnsInTheSameStep) {
  testkit::Harness h;
  int runs = 0;
  SeqHandle seq = h.engine().scheduler().Start(ManyInstantChildrenCo(&runs));
  EXPECT_EQ(runs, 1000);
  EXPECT_FALSE(seq.IsRunning());
}

Co SleepCo(float seconds) {
  co_await WaitSeconds(seconds);
}

Co AwaitHandleCo(SeqHandle other, Engine* engine, int64_t* resumedAt) {
  co_await other;
  *resumedAt = engine->time().frameCount;
}

TEST(SequenceWaits, AwaitingAHandleWaitsForThatSequence) {
  testkit::Harness h;
  int64_t before = -1;
  int64_t after = -1;
  SeqHandle sleeper;
  // The frame count is still 0 here, so before turning from -1 to 0 shows that the sequence passed
  // without a step.
  h.engine().scheduler().Start(AwaitHandleCo(SeqHandle(), &h.engine(), &before));
  EXPECT_EQ(before, 0) << "an empty handle passes at once";
  sleeper = h.engine().scheduler().Start(SleepCo(0.1f));  // ends in frame 6
  h.engine().scheduler().Start(AwaitHandleCo(sleeper, &h.engine(), &after));
  h.Step(5);
  EXPECT_EQ(after, -1);
  h.Step();
  EXPECT_EQ(after, 6) << "started after the sleeper, so checked once it had ended";
  int64_t again = -1;
  // The handle outlives its sequence; awaiting it now passes within Start, in the current frame 6.
  h.engine().scheduler().Start(AwaitHandleCo(sleeper, &h.engine(), &again));
  EXPECT_EQ(again, 6) << "an ended sequence passes at once";
}

}  // namespace
