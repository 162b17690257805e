/*
 * Checks the pure functions that shape tweens: easing curves, their names, and the jump, punch and
 * shake offsets. Exact values are tested where a curve has a simple closed result; elsewhere a
 * loop samples the whole run from 0 to 1 and keeps the extremes, since what matters there is a
 * range and not a point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenMath.h"

using namespace engine;

namespace {

// Nothing ties this list to the enum, so a new ease is covered by the endpoint and name tests only
// once it is added here.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                         Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                         Ease::InOutBack, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
  for (Ease e : kAll) {
    SCOPED_TRACE(std::string(EaseName(e)));
    // The ends are compared exactly, so a tween finishes on its target and not a rounding error
    // away from it.
    EXPECT_EQ(Evaluate(e, 0), 0.f);
    EXPECT_EQ(Evaluate(e, 1), 1.f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(Evaluate(e, 2.f), 1.f);
    // Continuous near both ends: no jump at the clamped endpoints.
    EXPECT_NEAR(Evaluate(e, 0.001f), 0.f, 0.02f);
    EXPECT_NEAR(Evaluate(e, 0.999f), 1.f, 0.02f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public testing::TestWithParam<EasePoint> {};

TEST_P(EaseValues, MatchesTheCurve) {
  const EasePoint& p = GetParam();
  EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4f) << EaseName(p.ease);
}

// The values follow from the formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at
// 0.25 is 2 * 0.25 * 0.25 = 0.125. OutBounce first touches 1 at 1 / 2.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    testing::Values(
        EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
        EasePoint{Ease::OutQuad, 0.5f, 0.75f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
        EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.5f, 0.125f},
        EasePoint{Ease::OutCubic, 0.5f, 0.875f}, EasePoint{Ease::InOutSine, 0.5f, 0.5f},
        EasePoint{Ease::OutSine, 0.5f, 0.70711f}, EasePoint{Ease::OutBounce, 1 / 2.75f, 1.f},
        EasePoint{Ease::InOutBounce, 0.5f, 0.5f}, EasePoint{Ease::InOutBack, 0.5f, 0.5f}));

TEST(Ease, BackOvershootsAndBounceStaysInRange) {
  float maxOutBack = 0;
  float minInBack = 0;
  for (int i = 0; i <= 100; ++i) {
    float t = static_cast<float>(i) / 100;
    maxOutBack = std::max(maxOutBack, Evaluate(Ease::OutBack, t));
    minInBack = std::min(minInBack, Evaluate(Ease::InBack, t));
    EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.f);
    EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.f + 1e-6f);
  }
  EXPECT_GT(maxOutBack, 1.05f);
  EXPECT_LT(minInBack, -0.05f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  for (Ease e : kAll) EXPECT_EQ(EaseFromName(EaseName(e)), e);
  EXPECT_FALSE(EaseFromName("outquad").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

TEST(TweenMath, JumpArcsTouchDownBetweenJumpsAndAtTheEnd) {
  EXPECT_FLOAT_EQ(JumpArc(0, 1), 0);
  EXPECT_FLOAT_EQ(JumpArc(0.5f, 1), 1);
  EXPECT_FLOAT_EQ(JumpArc(1, 1), 0);
  // With two jumps each takes half the run, so 0.25 is the top of the first and 0.5 the landing
  // between them.
  EXPECT_FLOAT_EQ(JumpArc(0.25f, 2), 1);
  EXPECT_NEAR(JumpArc(0.5f, 2), 0, 1e-5f);
  EXPECT_FLOAT_EQ(JumpArc(1, 3), 0);
}

TEST(TweenMath, PunchSettlesAndElasticityLimitsTheSwingBack) {
  float lowest0 = 0;
  float lowest1 = 0;
  float highest = 0;
  for (int i = 0; i <= 200; ++i) {
    float p = static_cast<float>(i) / 200;
    lowest0 = std::min(lowest0, PunchCurve(p, 10, 0));
    lowest1 = std::min(lowest1, PunchCurve(p, 10, 1));
    highest = std::max(highest, PunchCurve(p, 10, 1));
  }
  // With elasticity 0 the curve does not swing below zero at any sample; with 1 it goes well past
  // it.
  EXPECT_EQ(lowest0, 0.f);
  EXPECT_LT(lowest1, -0.5f);
  EXPECT_GT(highest, 0.8f);
  EXPECT_LE(highest, 1.f);
  EXPECT_EQ(PunchCurve(1, 10, 1), 0.f);
  EXPECT_EQ(PunchCurve(0, 10, 1), 0.f);
}

TEST(TweenMath, ShakeStaysWithinStrengthRestsAtBothEndsAndRepeatsPerSeed) {
  float biggest = 0;
  bool differs = false;
  for (int i = 0; i <= 300; ++i) {
    float p = static_cast<float>(i) / 300;
    Vec2 a = ShakeOffset(p, 7, 2, 10, 90, false);
    biggest = std::max(biggest, a.Length());
    // Equal arguments must give exactly the same offset, so the shake can depend on its seed and
    // progress but on no hidden random state.
    EXPECT_EQ(a, ShakeOffset(p, 7, 2, 10, 90, false));
    differs = differs || !(a == ShakeOffset(p, 8, 2, 10, 90, false));
  }
  EXPECT_LE(biggest, 2.f + 1e-4f);
  EXPECT_GT(biggest, 1.9f);
  EXPECT_TRUE(differs) << "another seed gives another shake";
  EXPECT_EQ(ShakeOffset(0, 7, 2, 10, 90, true), Vec2{});
  EXPECT_EQ(ShakeOffset(1, 7, 2, 10, 90, true), Vec2{});
}

TEST(TweenMath, FadingShakeShrinks) {
  // Peak k sits at p = k / (vibrato + 1).
  float first = ShakeOffset(1.f / 11, 3, 1, 10, 90, true).Length();
  // The tenth of ten peaks still has a tenth of the strength. The fade therefore counts from the
  // first peak, as plain 1 - p would give 0.909 there and 0.091 here.
  float last = ShakeOffset(10.f / 11, 3, 1, 10, 90, true).Length();
  EXPECT_NEAR(first, 1.f, 1e-4f);
  EXPECT_NEAR(last, 0.1f, 1e-4f);
}

}  // namespace
