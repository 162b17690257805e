#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Vec2.h"

namespace game {

enum class FacingDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

const char* FacingDirectionName(FacingDirection dir);

// The direction helpers shared by the figures, the interactions and the records.
namespace Helpers {

// Up, Down, Left, Right: the four unit neighbours in FacingDirection order.
inline constexpr std::array<engine::Vec2, 4> neighPos{engine::Vec2{0, 1}, engine::Vec2{0, -1},
                                                      engine::Vec2{-1, 0}, engine::Vec2{1, 0}};

// 0 Up, 1 Down, 2 Left, anything else Right.
FacingDirection GetFacingDirection(int dir);
// The larger axis wins; equal or zero offsets give a vertical direction (zero: Down).
FacingDirection GetFacingDirection(engine::Vec2 startPos, engine::Vec2 endPos);
FacingDirection GetOppositeDirection(FacingDirection dir);
// add tiles that way; None counts as Right.
engine::Vec2 GetPosFacingDirection(FacingDirection dir, int add);
// The per-frame nudge of the object-moving sequences.
engine::Vec2 GetDirectionAmount(FacingDirection dir);

}  // namespace Helpers

}  // namespace game
