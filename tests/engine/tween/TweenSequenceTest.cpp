/*
 * Builds sequences from tweens, intervals and callbacks, steps the engine by whole frames and
 * compares positions, callback order and handle state with the expected timeline. A step is 1/60
 * s, so 30 steps make 0.5 s and the step counts follow from the durations. The coroutines near the
 * end check the same timing for code that awaits a tween or a sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

class TweenSequences : public testing::Test {
 protected:
  testkit::Harness h;
  TweenManager& tweens = h.engine().tweens();
  GameObject& obj = h.engine().CreateObject("mover");
};

TEST_F(TweenSequences, AppendedMovesChainFromWhereTheLastEnded) {
  TweenSequence s = tweens.Sequence();
  s.Append(tweens.MoveX(obj, 1, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .Append(tweens.MoveY(obj, 2, 0.5f).SetEase(Ease::Linear));
  // 0.5 + 0.25 + 0.5 s, or 75 frames, which the four groups of steps below add up to.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  h.Step(30);
  EXPECT_EQ(obj.Position(), (Vec2{1, 0}));
  h.Step(15);
  EXPECT_EQ(obj.Position(), (Vec2{1, 0})) << "interval";
  h.Step(15);
  EXPECT_NEAR(obj.Position().y, 1, kTolerance);
  h.Step(15);
  EXPECT_EQ(obj.Position(), (Vec2{1, 2}));
  EXPECT_FALSE(s.handle().IsRunning());
}

TEST_F(TweenSequences, JoinRunsWithTheLastAppended) {
  auto& other = h.engine().CreateObject("other");
  TweenSequence s = tweens.Sequence();
  // The joined tween starts together with the appended one, so the length is the longer of the
  // two, 0.5 s, and not their sum.
  s.Append(tweens.MoveX(obj, 1, 0.5f).SetEase(Ease::Linear))
      .Join(tweens.MoveX(other, -1, 0.25f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  h.Step(15);
  EXPECT_NEAR(obj.Position().x, 0.5f, kTolerance);
  EXPECT_EQ(other.Position().x, -1);
}

TEST_F(TweenSequences, CallbacksAndChildCompletionsFireOnceInTimelineOrder) {
  std::vector<std::string> out;
  TweenSequence s = tweens.Sequence();
  s.AppendCallback([&] { out.push_back("start"); })
      .Append(tweens.MoveX(obj, 1, 0.1f).OnComplete([&] { out.push_back("moved"); }))
      .AppendCallback([&] { out.push_back("middle"); })
      .AppendInterval(0.1f)
      .AppendCallback([&] { out.push_back("late"); });
  s.handle().OnComplete([&] { out.push_back("done"); });
  // This one extra frame keeps the later checks off the exact boundaries: frames 7 and 13 lie just
  // after 0.1 s and 0.2 s.
  h.Step();
  EXPECT_EQ(out, std::vector<std::string>{"start"});
  h.Step(6);
  EXPECT_EQ(out, (std::vector<std::string>{"start", "moved", "middle"}));
  h.Step(6);
  EXPECT_EQ(out, (std::vector<std::string>{"start", "moved", "middle", "late", "done"}));
}

TEST_F(TweenSequences, RestartLoopsReplayFromTheStart) {
  int starts = 0;
  TweenSequence s = tweens.Sequence();
  s.AppendCallback([&] { ++starts; }).Append(tweens.MoveX(obj, 1, 0.25f).SetEase(Ease::Linear));
  s.handle().SetLoops(3);
  // One play is 15 frames, so this stops 7 frames into the second, at x = 7/15.
  h.Step(15 + 7);
  EXPECT_EQ(starts, 2);
  EXPECT_LT(obj.Position().x, 0.5f) << "the second play started again from 0";
  h.Step(30);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(obj.Position().x, 1);
  EXPECT_FALSE(s.handle().IsRunning());
}

TEST_F(TweenSequences, KillingTheSequenceKillsItsTweensAndCompletingRunsThemToTheEnd) {
  TweenHandle child = tweens.MoveX(obj, 1, 1);
  TweenSequence s = tweens.Sequence();
  s.Append(child).Append(tweens.MoveY(obj, 1, 1));
  h.Step(10);
  s.handle().Kill();
  EXPECT_FALSE(child.IsRunning());
  EXPECT_EQ(tweens.RunningCount(), 0u);

  obj.SetPosition({});
  int done = 0;
  TweenSequence t = tweens.Sequence();
  t.Append(tweens.MoveX(obj, 1, 1)).Append(tweens.MoveY(obj, 1, 1).OnComplete([&] { ++done; }));
  h.Step();
  // After one frame the second move has not begun, yet completing must still run it to its end and
  // call its callback.
  t.handle().Kill(true);
  EXPECT_EQ(obj.Position(), (Vec2{1, 1}));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenSequences, AChildWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  auto& doomed = h.engine().CreateObject("doomed");
  TweenSequence s = tweens.Sequence();
  s.Append(tweens.MoveX(doomed, 5, 0.5f)).Join(tweens.MoveX(obj, 1, 0.5f));
  h.Step(5);
  h.engine().Destroy(doomed);
  // Frame 35 is past the 30 frames of the joined move, so the sequence has to end without its dead
  // child.
  h.Step(30);
  EXPECT_EQ(obj.Position().x, 1);
  EXPECT_FALSE(s.handle().IsRunning());
}

TEST_F(TweenSequences, AddingATweenTwiceIsRefused) {
  TweenHandle child = tweens.MoveX(obj, 1, 0.5f);
  TweenSequence a = tweens.Sequence();
  TweenSequence b = tweens.Sequence();
  a.Append(child);
  // The child already belongs to a, so this logs an error and adds no time to b.
  b.Append(child);
  EXPECT_EQ(h.errors().size(), 1u);
  EXPECT_FLOAT_EQ(b.Duration(), 0);
}

// Runs on after Start has returned, so whatever the pointers refer to must outlive it. It notes
// the frame in which each wait ends.
Co FadeCo(TweenManager* tweens, GameObject* obj, Engine* engine, std::vector<int64_t>* out) {
  co_await tweens->MoveX(*obj, 1, 0.5f);
  out->push_back(engine->time().frameCount);
  TweenSequence s = tweens->Sequence();
  s.Append(tweens->MoveX(*obj, 0, 0.25f)).AppendInterval(0.25f);
  co_await WaitFor(s.handle());
  out->push_back(engine->time().frameCount);
}

TEST_F(TweenSequences, ASequenceAwaitsTweensAndTweenSequences) {
  std::vector<int64_t> out;
  h.engine().scheduler().Start(FadeCo(&tweens, &obj, &h.engine(), &out));
  h.Step(61);
  // Tweens step after sequences: a tween ending in frame 30 is seen in frame 31, and one
  // made in frame 31 steps in that frame already.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], 31);
  // The sequence made in frame 31 takes 30 frames, 31 to 60, and its end is seen one frame later.
  EXPECT_EQ(out[1], 61);
  EXPECT_EQ(obj.Position().x, 0);
}

Co AwaitKilledCo(TweenHandle t, bool* resumed) {
  co_await t;
  *resumed = true;
}

TEST_F(TweenSequences, AwaitingAKilledTweenResumes) {
  bool resumed = false;
  TweenHandle t = tweens.MoveX(obj, 1, 10);
  h.engine().scheduler().Start(AwaitKilledCo(t, &resumed));
  h.Step(3);
  EXPECT_FALSE(resumed);
  // The tween is far from its 10 s end, so only the kill can wake the coroutine.
  t.Kill();
  h.Step();
  EXPECT_TRUE(resumed);
}

}  // namespace
