#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Engine;
class Log;
class PhysicsWorld;
}  // namespace engine

namespace game {

enum class FacingDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

const char* FacingDirectionName(FacingDirection dir);

// The shared save-string parsing helpers, the direction and grid helpers, and the
// program-wide settings made once at start. Every record reader uses the parsers so that a
// bad number never stops a load: integer parts read as 0.
class Helpers {
 public:
  // Up, Down, Left, Right: the four unit neighbours in FacingDirection order.
  static constexpr std::array<engine::Vec2, 4> neighPos{engine::Vec2{0, 1}, engine::Vec2{0, -1},
                                                        engine::Vec2{-1, 0}, engine::Vec2{1, 0}};
  static constexpr float kEmptySpotRadius = 0.3f;

  // "3,x,,7" -> 3, 0, 0, 7; "" -> one 0.
  static std::vector<int> TryParseSplit(std::string_view text);
  // The same with "." as the separator.
  static std::vector<int> TryParseSplitPeriod(std::string_view text);
  // Split at ","; any part that is not a float makes the whole parse fail.
  static std::optional<std::vector<float>> TryParseSplitFloat(std::string_view text);
  // The integer, or 0 with the log line "issue loading mon".
  static int TryParseInt(std::string_view text, engine::Log& log);

  // 0 Up, 1 Down, 2 Left, anything else Right.
  static FacingDirection GetFacingDirection(int dir);
  // The larger axis wins; equal or zero offsets give a vertical direction (zero: Down).
  static FacingDirection GetFacingDirection(engine::Vec2 startPos, engine::Vec2 endPos);
  static FacingDirection GetOppositeDirection(FacingDirection dir);
  // add tiles that way; None counts as Right.
  static engine::Vec2 GetPosFacingDirection(FacingDirection dir, int add);
  // The per-frame nudge of the object-moving sequences.
  static engine::Vec2 GetDirectionAmount(FacingDirection dir);
  // Truncated towards zero / floored.
  static engine::Vec2i VecToVecInt(engine::Vec2 vec);
  static engine::Vec2i VecToVecInt2(engine::Vec2 vec);
  // The last free neighbour in Up, Down, Left, Right order (so Right is preferred); the spot
  // itself when none is free.
  static engine::Vec2 GetEmptySpotAround(engine::PhysicsWorld& physics, engine::LayerMask mask,
                                         engine::Vec2 spotToCheck);

  // Numbers are already invariant (engine/core NumberText); this sets the frame-rate target
  // and keeps the screen awake.
  static void ApplyProgramSettings(engine::Engine& engine);

 private:
  static std::vector<int> ParseInts(std::string_view text, char separator);
};

}  // namespace game
