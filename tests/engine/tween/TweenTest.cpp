/*
 * Checks single tweens: each test starts them through the manager, steps the engine in frames of
 * 1/60 s and reads the target back. Between start and end the values are compared with a
 * tolerance, while many end values are compared exactly, because a tween has to land on its target
 * and not merely near it. The later tests cover lifetime: killed tweens, destroyed targets,
 * throwing setters, tweens started from callbacks and handles that have outlived their tween.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

class Tweens : public testing::Test {
 protected:
  // Must stay the first member: the references below are initialised from it, and members are set
  // up in the order they are declared.
  testkit::Harness h;
  TweenManager& tweens = h.engine().tweens();
  GameObject& obj = h.engine().CreateObject("mover");
};

TEST_F(Tweens, MoveLandsExactlyOnTargetInTheFrameItsTimeIsUp) {
  int completed = 0;
  TweenHandle t =
      tweens.Move(obj, {3, -6}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  h.Step(15);
  EXPECT_NEAR(obj.Position().x, 1.5f, kEps);
  EXPECT_NEAR(obj.Position().y, -3.f, kEps);
  // Frame 29 is the last one before the 0.5 s are up, so the tween must still run and the callback
  // must not have fired.
  h.Step(14);
  EXPECT_TRUE(t.IsRunning());
  EXPECT_EQ(completed, 0);
  h.Step();
  EXPECT_EQ(obj.Position(), (Vec2{3, -6}));
  EXPECT_FALSE(t.IsRunning());
  EXPECT_EQ(completed, 1);
  // Further frames must not fire the callback a second time.
  h.Step(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
  tweens.MoveX(obj, 1, 1);
  h.Step(30);
  // Half way through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would be at 0.5.
  EXPECT_NEAR(obj.Position().x, 0.75f, kEps);
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
  tweens.Move(obj, {10, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  h.Step(10);
  EXPECT_EQ(obj.Position(), Vec2{}) << "untouched during the delay";
  obj.SetPosition({4, 0});  // moved by someone else before the tween starts
  // Frame 30 ends the delay, and the tween takes x = 4 as its start.
  h.Step(20);
  EXPECT_NEAR(obj.Position().x, 4, kEps);
  h.Step(15);
  // Half way from 4 to 10. A start value read when the tween was made would give 5 here.
  EXPECT_NEAR(obj.Position().x, 7, kEps);
  h.Step(15);
  EXPECT_EQ(obj.Position().x, 10);
}

TEST_F(Tweens, LocalAndWorldMovesUnderAParent) {
  auto& parent = h.engine().CreateObject("parent");
  parent.localPosition = {10, 10};
  auto& child = parent.CreateChild("child");
  tweens.Move(child, {11, 12}, 0.1f);
  h.Step(6);
  // The world target (11, 12) less the parent's (10, 10).
  EXPECT_EQ(child.localPosition, (Vec2{1, 2}));
  tweens.MoveLocalY(child, -1, 0.1f);
  h.Step(6);
  EXPECT_EQ(child.localPosition, (Vec2{1, -1}));
  EXPECT_EQ(child.Position(), (Vec2{11, 9}));
}

// One row of the loop test; endX is the x at which the object rests after the last play.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float endX;
};

class TweenLoops : public Tweens, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheLastPlayEnds) {
  const LoopCase& c = GetParam();
  TweenHandle t = tweens.MoveX(obj, 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  // Stops in the middle of the last play: with 3 loops that is frame 75 of 90. The loop count is
  // thus the total number of plays, not the number of repeats.
  h.Step(30 * c.loops - 15);
  EXPECT_TRUE(t.IsRunning());
  h.Step(15);
  EXPECT_FALSE(t.IsRunning());
  EXPECT_NEAR(obj.Position().x, c.endX, kEps);
}

// A yoyo turns round on each play, so an even count ends back at the start, 0, and an odd one at
// the target, 1.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         testing::Values(LoopCase{"Once", 1, LoopType::Restart, 1},
                                         LoopCase{"RestartTwice", 2, LoopType::Restart, 1},
                                         LoopCase{"YoyoTwice", 2, LoopType::Yoyo, 0},
                                         LoopCase{"YoyoThrice", 3, LoopType::Yoyo, 1}),
                         [](const testing::TestParamInfo<LoopCase>& info) {
                           // Becomes part of the test's name, so it must be unique and hold only
                           // letters, digits or underscores.
                           return info.param.name;
                         });

TEST_F(Tweens, YoyoComesBackHalfWayThroughTheSecondPlay) {
  tweens.MoveX(obj, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // The first play ends at frame 30, and 15 frames of the way back from 1 leave x at 0.5.
  h.Step(45);
  EXPECT_NEAR(obj.Position().x, 0.5f, kEps);
}

TEST_F(Tweens, EndlessLoopsRunUntilKilledAndCompletingLandsOnTheEnd) {
  int completed = 0;
  TweenHandle t = tweens.MoveX(obj, 2, 0.25f).SetLoops(-1).OnComplete([&] { ++completed; });
  // 600 frames are 40 plays of 15 frames each. The count of 1 checked at the end shows that the
  // callback does not fire between plays.
  h.Step(600);
  EXPECT_TRUE(t.IsRunning());
  t.Kill(true);
  EXPECT_FALSE(t.IsRunning());
  EXPECT_EQ(obj.Position().x, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, KillLeavesTheValueAndSkipsTheCallback) {
  int completed = 0;
  TweenHandle t = tweens.MoveX(obj, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  h.Step(30);
  t.Kill();
  // Runs past frame 60, where the tween would have ended, so a late write or callback would show
  // up.
  h.Step(60);
  EXPECT_NEAR(obj.Position().x, 0.5f, kEps);
  EXPECT_EQ(completed, 0);
  t.Kill(true);  // already gone: nothing happens
  EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, RealTimeTweensIgnoreTimeScale) {
  auto& other = h.engine().CreateObject("other");
  h.engine().time().timeScale = 0;
  tweens.MoveX(obj, 1, 0.5f);
  tweens.MoveX(other, 1, 0.5f).SetRealTime();
  // With a time scale of 0 only the tween set to real time gets any further.
  h.Step(30);
  EXPECT_EQ(obj.Position().x, 0);
  EXPECT_EQ(other.Position().x, 1);
}

TEST_F(Tweens, SeveralTweensOnOneTargetAllApply) {
  // The x and y tweens share one position, so each may write its own axis only. The y move ends at
  // frame 15, and its value must survive 15 more frames of the x move.
  tweens.MoveX(obj, 4, 0.5f);
  tweens.MoveY(obj, -2, 0.25f);
  tweens.Scale(obj, 3, 0.5f);
  tweens.Rotate(obj, 90, 0.5f);
  h.Step(30);
  EXPECT_EQ(obj.Position(), (Vec2{4, -2}));
  EXPECT_EQ(obj.localScale, (Vec2{3, 3}));
  EXPECT_EQ(obj.rotation, 90);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(Tweens, KillTargetKillsOnlyThatTargetsTweens) {
  auto& other = h.engine().CreateObject("other");
  tweens.MoveX(obj, 1, 1);
  tweens.ScaleY(obj, 2, 1);
  TweenHandle kept = tweens.MoveX(other, 1, 1);
  // The result is the number of tweens killed: the move and the scale here, and none when asked
  // again.
  EXPECT_EQ(tweens.KillTarget(&obj), 2);
  EXPECT_TRUE(kept.IsRunning());
  EXPECT_EQ(tweens.KillTarget(&obj), 0);
  EXPECT_EQ(tweens.KillTarget(&other, true), 1);
  EXPECT_EQ(other.Position().x, 1);
}

TEST_F(Tweens, RelativeEndIsAddedToTheStart) {
  obj.SetPosition({2, 2});
  tweens.Move(obj, {1, 0}, 0.2f).SetRelative();
  h.Step(12);
  EXPECT_EQ(obj.Position(), (Vec2{3, 2}));
}

TEST_F(Tweens, JumpArcsAboveTheLineAndLands) {
  obj.SetPosition({0, 0});
  tweens.Jump(obj, {2, 0}, 0.3f, 1, 0.5f).SetEase(Ease::Linear);
  h.Step(15);
  // Half way along, x is 1 and the whole height of 0.3 is added to the straight line at y = 0.
  EXPECT_NEAR(obj.Position().x, 1, kEps);
  EXPECT_NEAR(obj.Position().y, 0.3f, kEps);
  h.Step(15);
  EXPECT_EQ(obj.Position(), (Vec2{2, 0}));
}

TEST_F(Tweens, PunchAndShakeMoveAwayAndSettleWhereTheyStarted) {
  obj.SetPosition({5, 5});
  obj.localScale = {1, 1};
  tweens.PunchScale(obj, {0.2f, 0.2f}, 0.5f, 10, 1);
  auto& shaker = h.engine().CreateObject("shaker");
  shaker.SetPosition({-1, 2});
  tweens.ShakePosition(shaker, 0.5f, 0.7f);
  tweens.PunchRotation(shaker, 10, 0.5f);
  float maxScale = 1;
  float maxShake = 0;
  float maxTurn = 0;
  // Collects the largest swings over the first 29 of 30 frames. The last frame is stepped
  // separately, because by then everything must be back exactly where it began.
  for (int i = 0; i < 29; ++i) {
    h.Step();
    maxScale = std::max(maxScale, obj.localScale.x);
    maxShake = std::max(maxShake, Vec2::Distance(shaker.Position(), {-1, 2}));
    // get() yields a plain float, since std::max needs both arguments to be of one type.
    maxTurn = std::max(maxTurn, shaker.rotation.get());
  }
  h.Step();
  EXPECT_GT(maxScale, 1.1f);
  EXPECT_GT(maxShake, 0.3f);
  // The strength of 0.7 is an upper limit on the distance from the start, not just a typical size.
  EXPECT_LE(maxShake, 0.7f + kEps);
  EXPECT_GT(maxTurn, 5.f);
  EXPECT_EQ(obj.localScale, (Vec2{1, 1}));
  EXPECT_EQ(shaker.Position(), (Vec2{-1, 2}));
  EXPECT_EQ(shaker.rotation, 0);
}

// Plain fields that the manager has no ready-made tween for, so they are reached through a getter
// and a setter.
struct Tinted : Component {
  Color color = Color::White();
  float alpha = 1;
};

TEST_F(Tweens, GetterSetterTweensDriveFloatsAndColours) {
  auto& tinted = obj.AddComponent<Tinted>();
  Ref<Tinted> ref(tinted);
  tweens.To(
      ref, [ref] { return ref->alpha; }, [ref](float a) { ref->alpha = a; }, 0.f, 0.25f);
  tweens.To(
      ref, [ref] { return ref->color; }, [ref](Color c) { ref->color = c; }, Color{1, 0, 0, 0.5f},
      0.25f);
  float volume = 0;
  // With no target object to follow, nothing ends this tween early, so the captured variable must
  // outlive it.
  tweens.To(
      nullptr, [&] { return volume; }, [&](float v) { volume = v; }, -20.f, 0.25f);
  h.Step(15);
  EXPECT_EQ(tinted.alpha, 0);
  EXPECT_EQ(tinted.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(volume, -20);
}

TEST_F(Tweens, ATweenNeverTouchesADestroyedTarget) {
  auto& tinted = obj.AddComponent<Tinted>();
  Ref<Tinted> ref(tinted);
  int completed = 0;
  bool destroyed = false;
  int writesAfterDestroy = 0;
  // Counts a write that comes after the destruction, so that the test can tell a stopped tween
  // from one still writing.
  auto set = [ref, &destroyed, &writesAfterDestroy](float a) {
    if (destroyed) ++writesAfterDestroy;
    ref->alpha = a;
  };
  TweenHandle onComponent = tweens
                                .To(
                                    ref, [ref] { return ref->alpha; }, set, 0.f, 1)
                                .OnComplete([&] { ++completed; });
  TweenHandle onObject = tweens.MoveX(obj, 5, 1).OnComplete([&] { ++completed; });
  h.Step(10);
  h.engine().Destroy(obj);
  destroyed = true;
  h.Step();  // tweens step before the object is freed at the end of this frame
  EXPECT_EQ(writesAfterDestroy, 0);
  EXPECT_FALSE(onComponent.IsRunning());
  EXPECT_FALSE(onObject.IsRunning());
  // Passes the 1 s mark, where both callbacks would have fired had the tweens lived.
  h.Step(60);
  EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, DestroyingOnlyTheTargetComponentKillsItsTweens) {
  auto& tinted = obj.AddComponent<Tinted>();
  Ref<Tinted> ref(tinted);
  int writes = 0;
  tweens.To(
      ref, [ref] { return ref->alpha; },
      [ref, &writes](float a) {
        ++writes;
        ref->alpha = a;
      },
      0.f, 1);
  TweenHandle move = tweens.MoveX(obj, 1, 1);
  h.Step();
  h.engine().Destroy(tinted);
  // Read after Destroy, so that any later write makes the two counts differ.
  int before = writes;
  h.Step(2);
  EXPECT_EQ(writes, before);
  EXPECT_TRUE(move.IsRunning()) << "the object itself lives on";
}

TEST_F(Tweens, ACallbackMayStartTheNextTweenOnTheSameTarget) {
  std::vector<float> seen;
  // The callback adds a tween while the manager is still stepping, so the manager must cope with
  // its set of tweens growing at that moment. The new one ends 6 frames later, at frame 12.
  tweens.MoveX(obj, 1, 0.1f).OnComplete([&] {
    seen.push_back(obj.Position().x);
    tweens.MoveX(obj, 0, 0.1f).OnComplete([&] { seen.push_back(obj.Position().x); });
  });
  h.Step(6);
  EXPECT_EQ(seen, std::vector<float>{1});
  h.Step(6);
  EXPECT_EQ(seen, (std::vector<float>{1, 0}));
}

TEST_F(Tweens, AThrowingSetterEndsOnlyItsTween) {
  tweens.To(
      nullptr, [] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1);
  TweenHandle fine = tweens.MoveX(obj, 1, 0.5f);
  h.Step(30);
  EXPECT_EQ(obj.Position().x, 1);
  EXPECT_FALSE(fine.IsRunning());
  // One error after 30 frames shows that the tween was dropped at its first throw and not tried
  // again in each frame.
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0], "bad setter");
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(Tweens, ZeroDurationAppliesTheEndOnTheFirstStep) {
  int completed = 0;
  tweens.MoveX(obj, 3, 0).OnComplete([&] { ++completed; });
  // Making the tween writes nothing yet, even when there is no time to wait for.
  EXPECT_EQ(obj.Position().x, 0);
  h.Step();
  EXPECT_EQ(obj.Position().x, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, SlotsAreReusedAndOldHandlesStayDead) {
  TweenHandle first = tweens.MoveX(obj, 1, 0.1f);
  h.Step(6);
  // The first tween has ended, so the new one may take over its slot. The old handle must still be
  // told apart from the new one.
  TweenHandle second = tweens.MoveX(obj, 2, 0.1f);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  first.Kill();
  EXPECT_TRUE(second.IsRunning()) << "killing a stale handle must not hit the new tween";
}

}  // namespace
