/*
 * Converts between facings, their numbers, positions and offsets, with Up as positive y and Right
 * as positive x. The functions keep no state. Values a switch does not name fall to a fixed result
 * instead of an error, so None can come out as a real direction.
 */
#include "game/core/Directions.h"

#include <cmath>

namespace game {

const char* FacingDirectionName(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Up:
      return "Up";
    case FacingDirection::Down:
      return "Down";
    case FacingDirection::Left:
      return "Left";
    case FacingDirection::Right:
      return "Right";
    case FacingDirection::None:
      break;
  }
  // Placed after the switch so that a number cast to the enum from outside its range also gets a
  // name.
  return "None";
}

namespace Helpers {

FacingDirection GetFacingDirection(int dir) {
  switch (dir) {
    case 0:
      return FacingDirection::Up;
    case 1:
      return FacingDirection::Down;
    case 2:
      return FacingDirection::Left;
    default:
      return FacingDirection::Right;
  }
}

FacingDirection GetFacingDirection(engine::Vec2 startPos, engine::Vec2 endPos) {
  const float dx = endPos.x - startPos.x;
  const float dy = endPos.y - startPos.y;
  // From (0,0) to (3,-2) the x offset is larger and gives Right; to (2,-2) the tie goes to y and
  // gives Down.
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? FacingDirection::Right : FacingDirection::Left;
  return dy > 0 ? FacingDirection::Up : FacingDirection::Down;
}

FacingDirection GetOppositeDirection(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Left:
      return FacingDirection::Right;
    case FacingDirection::Right:
      return FacingDirection::Left;
    case FacingDirection::Down:
      return FacingDirection::Up;
    // Up and None both land here, so reversing None twice gives Up, not None.
    default:
      return FacingDirection::Down;
  }
}

engine::Vec2 GetPosFacingDirection(FacingDirection dir, int add) {
  // A negative count points the other way: Up with -2 gives (0,-2).
  const float a = static_cast<float>(add);
  switch (dir) {
    case FacingDirection::Up:
      return {0, a};
    case FacingDirection::Down:
      return {0, -a};
    case FacingDirection::Left:
      return {-a, 0};
    default:
      return {a, 0};
  }
}

engine::Vec2 GetDirectionAmount(FacingDirection dir) {
  // At this size 200 nudges add up to one tile.
  constexpr float kNudge = 0.005f;
  switch (dir) {
    case FacingDirection::Up:
      return {0, kNudge};
    case FacingDirection::Down:
      return {0, -kNudge};
    case FacingDirection::Left:
      return {-kNudge, 0};
    default:
      return {kNudge, 0};
  }
}

}  // namespace Helpers

}  // namespace game
