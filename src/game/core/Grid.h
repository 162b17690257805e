#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// The grid helpers: world points to cells, and a free cell beside a spot.
namespace Helpers {

inline constexpr float kEmptySpotRadius = 0.3f;

// Truncated towards zero / floored.
engine::Vec2i VecToVecInt(engine::Vec2 vec);
engine::Vec2i VecToVecInt2(engine::Vec2 vec);
// The last free neighbour in Up, Down, Left, Right order (so Right is preferred); the spot
// itself when none is free.
engine::Vec2 GetEmptySpotAround(engine::PhysicsWorld& physics, engine::LayerMask mask,
                                engine::Vec2 spotToCheck);

}  // namespace Helpers

}  // namespace game
