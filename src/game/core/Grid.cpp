/*
 * Converts world points to cells and probes the neighbours of a spot for free space.
 */
#include "game/core/Grid.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "game/core/Directions.h"

namespace game {

namespace Helpers {

// Differs from VecToVecInt2 only below zero: -1.5 gives -1 here and -2 there.
engine::Vec2i VecToVecInt(engine::Vec2 vec) {
  return {static_cast<int>(std::trunc(vec.x)), static_cast<int>(std::trunc(vec.y))};
}

engine::Vec2i VecToVecInt2(engine::Vec2 vec) {
  return {static_cast<int>(std::floor(vec.x)), static_cast<int>(std::floor(vec.y))};
}

engine::Vec2 GetEmptySpotAround(engine::PhysicsWorld& physics, engine::LayerMask mask,
                                engine::Vec2 spotToCheck) {
  engine::Vec2 found = spotToCheck;
  for (engine::Vec2 offset : neighPos) {
    const engine::Vec2 spot = spotToCheck + offset;
    // There is no early exit, so a later free neighbour replaces an earlier one.
    if (!physics.OverlapCircle(spot, kEmptySpotRadius, mask)) found = spot;
  }
  return found;
}

}  // namespace Helpers

}  // namespace game
