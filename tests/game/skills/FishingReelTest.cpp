/*
 * Drives the reel one Step at a time, without a scene or real input. A cast sets the float's
 * offset and the pull direction, the tests set the flags for fish, reeling and held controls by
 * hand, and Step returns an outcome once the line breaks, the fish is landed or the empty float is
 * back.
 */
#include "game/skills/FishingReel.h"

#include <gtest/gtest.h>

namespace {

using game::FishingReel;
using game::FishReelOutcome;

FishingReel UpCast(float life = 1.f) {
  FishingReel r;
  r.Cast({0, 4}, {0, 1}, life);
  return r;
}

// Returns the 1-based number of the step that gave an outcome. Running out of steps returns limit
// with None in out, so a caller has to check out as well as the count.
int StepsUntilOutcome(FishingReel& r, FishReelOutcome& out, int limit = 2000) {
  for (int i = 1; i <= limit; ++i) {
    out = r.Step();
    if (out != FishReelOutcome::None) return i;
  }
  out = FishReelOutcome::None;
  return limit;
}

TEST(FishingReel, EachCastReelsTowardsThePlayer) {
  const struct {
    engine::Vec2 offset, dir, pull;
  } cases[] = {{{0, 4}, {0, 1}, {0, -0.01f}},
               {{0, -4}, {0, -1}, {0, 0.01f}},
               {{4, 0}, {1, 0}, {-0.01f, 0}},
               {{-4, 0}, {-1, 0}, {0.01f, 0}}};
  for (const auto& c : cases) {
    FishingReel r;
    r.Cast(c.offset, c.dir, 1);
    EXPECT_FLOAT_EQ(r.pullDir.x, c.pull.x);
    EXPECT_FLOAT_EQ(r.pullDir.y, c.pull.y);
    EXPECT_EQ(r.isVertical, c.dir.x == 0);
  }
}

// The strain only rises while the fish pulls and a control is held; line life 1 breaks on
// the 67th strained step.
TEST(FishingReel, StrainBreaksTheLineAfterSixtySevenStrainedSteps) {
  FishingReel r = UpCast();
  r.fishOnLine = true;
  r.isRUPressed = true;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(r.Step(), FishReelOutcome::None) << "resting fish";
  // currLineLife counts strain upwards from 0, not the life that is left; the life given to Cast
  // is the bound at which the line breaks.
  EXPECT_EQ(r.currLineLife, 0.f);
  r.bobble = {0, 4};
  r.isRUPressed = false;
  // Reeling brings the float in by 0.01 a step, so after 67 steps it is still about 3.33 out and
  // cannot be landed first.
  r.isPulling = true;
  r.fishIsPulling = true;
  FishReelOutcome out{};
  EXPECT_EQ(StepsUntilOutcome(r, out), 67);
  EXPECT_EQ(out, FishReelOutcome::Broke);
}

TEST(FishingReel, LettingGoEasesTheStrain) {
  FishingReel r = UpCast();
  r.currLineLife = 0.012f;
  r.Step();
  // A step without strain takes off 0.005: 0.012, 0.007, 0.002, then 0, where it stops instead of
  // going negative.
  EXPECT_FLOAT_EQ(r.currLineLife, 0.007f);
  r.Step();
  r.Step();
  EXPECT_EQ(r.currLineLife, 0.f);
}

TEST(FishingReel, AFishReeledNearIsLandedAndAnEmptyFloatComesBack) {
  FishingReel hooked = UpCast();
  hooked.fishOnLine = true;
  hooked.isPulling = true;
  FishReelOutcome out{};
  // From 4 out, landed once closer than 1.25 along the cast.
  EXPECT_EQ(StepsUntilOutcome(hooked, out), 276);
  EXPECT_EQ(out, FishReelOutcome::Caught);
  FishingReel empty = UpCast();
  empty.pulledEarly = true;
  empty.isPulling = true;
  EXPECT_EQ(StepsUntilOutcome(empty, out), 281);
  EXPECT_EQ(out, FishReelOutcome::Emptied);
}

TEST(FishingReel, TheLineSnapsWhenTheFishRunsTooFarOrWide) {
  const struct {
    engine::Vec2 at;
    FishReelOutcome out;
  } cases[] = {{{0, 5.05f}, FishReelOutcome::Broke},
               {{1.05f, 3}, FishReelOutcome::Broke},
               {{-1.05f, 3}, FishReelOutcome::Broke},
               {{0.9f, 4.9f}, FishReelOutcome::None}};
  for (const auto& c : cases) {
    FishingReel r = UpCast();
    r.fishOnLine = true;
    r.bobble = c.at;
    EXPECT_EQ(r.Step(), c.out) << c.at.x << "," << c.at.y;
  }
}

TEST(FishingReel, AFishBurstPullsAwayByItsStrengthAndDrifts) {
  FishingReel r = UpCast();
  const engine::Vec2 pull = r.FishPullFor(0.3f);
  // For 0.3 the pull is 0.01 / 3.7, about 0.0027 a burst, pointing away from the player. The
  // second argument of FishPull picks the sideways drift: 0 adds 0.001 to x, 1 takes it off, 2
  // leaves x alone, so x runs 0.001, 0, -0.001, -0.001.
  EXPECT_NEAR(pull.y, 0.01f / 3.7f, 1e-6f);
  r.FishPull(pull, 0);
  EXPECT_NEAR(r.bobble.x, 0.001f, 1e-6f);
  r.FishPull(pull, 1);
  r.FishPull(pull, 1);
  EXPECT_NEAR(r.bobble.x, -0.001f, 1e-6f);
  r.FishPull(pull, 2);
  EXPECT_NEAR(r.bobble.x, -0.001f, 1e-6f);
  EXPECT_NEAR(r.bobble.y, 4 + 4 * pull.y, 1e-5f);
}

}  // namespace
