/*
 * Parses number lists from save strings, converts between directions, offsets and grid cells,
 * looks for a free neighbouring spot and applies the start-up settings. The helpers keep no state
 * of their own; the log, physics world or engine they need comes in as an argument. Both integer
 * splitters go through ParseInts and tolerate bad parts, while the float splitter rejects the
 * whole text.
 */
#include "game/core/Helpers.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

std::vector<int> Helpers::ParseInts(std::string_view text, char separator) {
  std::vector<int> values;
  for (std::string_view part : engine::SplitView(text, separator)) {
    int v = 0;
    // A bad part still takes its place in the list, so later fields keep their index: in "3,x,,7"
    // the 7 stays at index 3.
    if (!engine::TryParseInt(part, v)) v = 0;
    values.push_back(v);
  }
  return values;
}

std::vector<int> Helpers::TryParseSplit(std::string_view text) {
  return ParseInts(text, ',');
}

std::vector<int> Helpers::TryParseSplitPeriod(std::string_view text) {
  return ParseInts(text, '.');
}

std::optional<std::vector<float>> Helpers::TryParseSplitFloat(std::string_view text) {
  std::vector<float> values;
  for (std::string_view part : engine::SplitView(text, ',')) {
    float v = 0;
    // "1.5,x" gives nullopt; the 1.5 already read is dropped.
    if (!engine::TryParseFloat(part, v)) return std::nullopt;
    values.push_back(v);
  }
  return values;
}

int Helpers::TryParseInt(std::string_view text, engine::Log& log) {
  int v = 0;
  if (engine::TryParseInt(text, v)) return v;
  log.Info("issue loading mon");
  return 0;
}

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
  return "None";
}

FacingDirection Helpers::GetFacingDirection(int dir) {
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

FacingDirection Helpers::GetFacingDirection(engine::Vec2 startPos, engine::Vec2 endPos) {
  const float dx = endPos.x - startPos.x;
  const float dy = endPos.y - startPos.y;
  // Strictly greater, so a tie falls to the vertical test: an offset of (2, -2) gives Down, while
  // (3, -2) gives Right.
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? FacingDirection::Right : FacingDirection::Left;
  return dy > 0 ? FacingDirection::Up : FacingDirection::Down;
}

FacingDirection Helpers::GetOppositeDirection(FacingDirection dir) {
  switch (dir) {
    case FacingDirection::Left:
      return FacingDirection::Right;
    case FacingDirection::Right:
      return FacingDirection::Left;
    case FacingDirection::Down:
      return FacingDirection::Up;
    // Up and None both end here.
    default:
      return FacingDirection::Down;
  }
}

engine::Vec2 Helpers::GetPosFacingDirection(FacingDirection dir, int add) {
  // A negative add points the other way: Up with -2 gives {0, -2}.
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

engine::Vec2 Helpers::GetDirectionAmount(FacingDirection dir) {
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

engine::Vec2i Helpers::VecToVecInt(engine::Vec2 vec) {
  return {static_cast<int>(std::trunc(vec.x)), static_cast<int>(std::trunc(vec.y))};
}

engine::Vec2i Helpers::VecToVecInt2(engine::Vec2 vec) {
  // Differs from VecToVecInt only below zero: -1.5 becomes -2 here and -1 there.
  return {static_cast<int>(std::floor(vec.x)), static_cast<int>(std::floor(vec.y))};
}

engine::Vec2 Helpers::GetEmptySpotAround(engine::PhysicsWorld& physics, engine::LayerMask mask,
                                         engine::Vec2 spotToCheck) {
  engine::Vec2 found = spotToCheck;
  for (engine::Vec2 offset : neighPos) {
    const engine::Vec2 spot = spotToCheck + offset;
    // There is no early exit, so a later free neighbour replaces an earlier one: with only Up and
    // Left free, the result is Left. The starting spot itself is not tested, so getting it back
    // doesn't mean it is free.
    if (!physics.OverlapCircle(spot, kEmptySpotRadius, mask)) found = spot;
  }
  return found;
}

void Helpers::ApplyProgramSettings(engine::Engine& engine) {
  constexpr int kTargetFrameRate = 60;
  engine.app().targetFrameRate = kTargetFrameRate;
  engine.app().keepScreenOn = true;
}

}  // namespace game
