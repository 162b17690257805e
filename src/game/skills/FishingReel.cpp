/*
 * Moves the float relative to the player and strains the line. Cast comes first: it sets the pull
 * step and the axis by which Step measures reach. FishPull only shifts the float, so its effect is
 * judged by the next Step.
 */
#include "game/skills/FishingReel.h"

#include <algorithm>
#include <cmath>

namespace game {

void FishingReel::Cast(engine::Vec2 offset, engine::Vec2 castDir, float life) {
  bobble = offset;
  pullDir = {-castDir.x * kPullSpeed, -castDir.y * kPullSpeed};
  isVertical = castDir.x == 0;
  isPulling = isRUPressed = isLDPressed = false;
  fishOnLine = fishIsPulling = pulledEarly = false;
  lineLife = life;
  currLineLife = 0;
}

float FishingReel::AlongCast() const {
  return std::fabs(isVertical ? bobble.y : bobble.x);
}
float FishingReel::AcrossCast() const {
  return isVertical ? bobble.x : bobble.y;
}

FishReelOutcome FishingReel::Step() {
  bool nonePressed = true;
  if (isPulling) {
    bobble = bobble + pullDir;
    nonePressed = false;
    // Uses straight distance, with or without a fish. A hooked fish reeled in at 0.01 a step
    // normally passes kLandReach (1.25) first, so it is caught before this test is met.
    if (std::hypot(bobble.x, bobble.y) < kEmptyReach) return FishReelOutcome::Emptied;
  }
  if (isRUPressed) {
    bobble = bobble + (isVertical ? engine::Vec2{kPullSpeed, 0} : engine::Vec2{0, -kPullSpeed});
    nonePressed = false;
  }
  if (isLDPressed) {
    bobble = bobble + (isVertical ? engine::Vec2{-kPullSpeed, 0} : engine::Vec2{0, kPullSpeed});
    nonePressed = false;
  }
  if (nonePressed) {
    if (currLineLife > 0) currLineLife = std::max(0.f, currLineLife - kStrainFall);
  } else if (fishIsPulling) {
    // Rises only while a control is held against a pulling fish: from 0 with lineLife 1, step 67
    // reaches 1.005 and breaks it.
    currLineLife += kStrainRise;
    if (currLineLife > lineLife) return FishReelOutcome::Broke;
  }
  if (!fishOnLine || pulledEarly) return FishReelOutcome::None;
  if (AlongCast() < kLandReach) return FishReelOutcome::Caught;
  if (AlongCast() > kLineReach || std::fabs(AcrossCast()) > kCrossReach)
    return FishReelOutcome::Broke;
  return FishReelOutcome::None;
}

engine::Vec2 FishingReel::FishPullFor(float strength) const {
  // Strength 0.3 gives 0.01 / 3.7, about 0.0027 a step, so reeling still outpaces the fish.
  const float k = 4.f - strength;
  return {-pullDir.x / k, -pullDir.y / k};
}

engine::Vec2 FishingReel::SideStep() const {
  return isVertical ? engine::Vec2{kSideWays, 0} : engine::Vec2{0, kSideWays};
}

void FishingReel::FishPull(engine::Vec2 pull, int sideMode) {
  bobble = bobble + pull;
  const engine::Vec2 s = SideStep();
  if (sideMode == 1) bobble = bobble - s;
  if (sideMode == 0) bobble = bobble + s;
}

float FishingReel::StrainTint() const {
  if (lineLife <= 0) return 1.f;
  return std::clamp(currLineLife / lineLife, 0.f, 1.f);
}

}  // namespace game
