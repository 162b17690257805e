#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace engine {

// The motion curves of jump, punch and shake tweens as pure functions of progress p (0..1).
// Each starts and ends at rest so a tween lands exactly where it began (punch, shake) or
// on its target (jump).

// Height factor 0..1 of a jump made of `jumps` equal arcs.
float JumpArc(float p, int jumps);
// Multiplier of the punch vector: a decaying swing with `vibrato` half swings; the swings
// back past the start are scaled by elasticity (0: never past the start, 1: as far back).
float PunchCurve(float p, int vibrato, float elasticity);
// Offset of a shake: `vibrato` peaks of `strength`, each about opposite to the last and turned
// by up to `randomness` degrees, linear between peaks; with fadeOut the peaks shrink to 0.
// The same seed gives the same shake.
Vec2 ShakeOffset(float p, uint32_t seed, float strength, int vibrato, float randomness,
                 bool fadeOut);

}  // namespace engine
