#pragma once

#include "engine/core/Vec2.h"

namespace game {

enum class FishReelOutcome { None, Caught, Emptied, Broke };

// The float on the line, local to the player, and the line's strain: what one fixed
// simulation step of reeling does, and what a fish's burst does to the float.
class FishingReel {
 public:
  static constexpr float kPullSpeed = 0.01f;
  static constexpr float kSideWays = 0.001f;
  static constexpr float kStrainRise = 0.015f;
  static constexpr float kStrainFall = 0.005f;
  static constexpr float kEmptyReach = 1.2f;  // an empty float this near is reeled in
  static constexpr float kLandReach = 1.25f;  // a fish this near along the cast is landed
  static constexpr float kLineReach = 5.f;    // farther along the cast, the line snaps
  static constexpr float kCrossReach = 1.f;   // farther across it, the line snaps

  engine::Vec2 bobble;   // the float, local to the player
  engine::Vec2 pullDir;  // one reel step, towards the player
  bool isVertical = true;
  bool isPulling = false, isRUPressed = false, isLDPressed = false;
  bool fishOnLine = false;
  bool fishIsPulling = false;
  bool pulledEarly = false;
  float lineLife = 1;
  float currLineLife = 0;

  // A cast: the float at offset, reeled along dir (unit cast direction towards the water).
  void Cast(engine::Vec2 offset, engine::Vec2 castDir, float life);
  // One fixed step of the reel; the first outcome it meets, if any.
  FishReelOutcome Step();
  // One step of a fish's burst: pulled away by pull, drifting sideways (mode 0 +, 1 -, 2 none).
  void FishPull(engine::Vec2 pull, int sideMode);
  // The fish's pull vector for its strength (0 .. 0.3): away from the player.
  engine::Vec2 FishPullFor(float strength) const;
  engine::Vec2 SideStep() const;
  // How red the float is drawn: the strain over the line's strength, 0..1.
  float StrainTint() const;

 private:
  float AlongCast() const;
  float AcrossCast() const;
};

}  // namespace game
