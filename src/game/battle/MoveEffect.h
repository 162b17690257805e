#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/zephlets/MoveBase.h"

namespace engine {
class Engine;
}

namespace game {

// A move's picture on the battle field: its type's burst frames, thrown from the user to the
// target for a special move, appearing on the target for a physical one and on whoever the
// move aims at for a status move.
class MoveEffect {
 public:
  enum class Motion { Spawn, Shoot };
  static constexpr int kFrames = 4;
  static constexpr float kFrameTime = 0.05f;
  static constexpr float kShootTime = 0.5f;

  // "move_fire" for a Fire move; empty for a move without a type.
  static std::string FramePrefix(const MoveBase& move);
  static Motion MotionFor(const MoveBase& move);
  // Waits scale with speedMultiplier; the object is hidden after the last frame and kept in
  // `shown` for the next move (made there when there is none).
  static void Prepare(engine::Engine& engine, engine::Ref<engine::GameObject>& shown);
  static engine::Co Play(engine::Engine& engine, engine::Ref<engine::GameObject>& shown,
                         const MoveBase& move, engine::Vec2 user, engine::Vec2 target,
                         float speedMultiplier);
};

}  // namespace game
