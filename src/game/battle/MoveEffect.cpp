/*
 * Plays a move's burst animation on one reusable sprite object. Play derives the sprite names from
 * the move's type, chooses start and landing points from its category, then steps through the
 * frames with timed waits. Prepare makes the object when the caller's reference is empty; Play
 * hides it at the end instead of destroying it, so the same object serves the next move.
 */
#include "game/battle/MoveEffect.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/zephlets/ZephletType.h"

namespace game {

std::string MoveEffect::FramePrefix(const MoveBase& move) {
  if (move.type == ZephletType::None) return {};
  std::string name(ZephletTypeName(move.type));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "move_" + name;
}

MoveEffect::Motion MoveEffect::MotionFor(const MoveBase& move) {
  // Physical and status moves both appear in place; only special ones travel.
  return move.category == MoveCategory::Special ? Motion::Shoot : Motion::Spawn;
}

// Made hidden at the side's first battle, so no later battle makes it.
void MoveEffect::Prepare(engine::Engine& engine, engine::Ref<engine::GameObject>& shown) {
  if (shown) return;
  engine::GameObject& made = engine.CreateObject("MoveEffect");
  made.AddComponent<engine::SpriteRenderer>().SetSortingLayer("Effects");
  made.SetActive(false);
  shown = engine::Ref<engine::GameObject>(made);
}

engine::Co MoveEffect::Play(engine::Engine& engine, engine::Ref<engine::GameObject>& shown,
                            const MoveBase& move, engine::Vec2 user, engine::Vec2 target,
                            float speedMultiplier) {
  const std::string prefix = FramePrefix(move);
  // A move without a type ends here, before any object is made or wait begun.
  if (prefix.empty()) co_return;
  // Only a status move aimed at Self lands on the user; all others land on the target.
  const bool onUser = move.category == MoveCategory::Status && move.target == MoveTarget::Self;
  const engine::Vec2 landing = onUser ? user : target;
  const bool shoots = MotionFor(move) == Motion::Shoot;
  Prepare(engine, shown);
  engine::GameObject& o = *shown;
  // Stops a flight left from an earlier move, which would otherwise keep pulling the shared object
  // away from its new start.
  engine.tweens().KillTarget(&o);
  o.localPosition = shoots ? user : landing;
  auto& ren = *o.GetComponent<engine::SpriteRenderer>();
  ren.SetSprite(prefix + "_0");
  o.SetActive(true);
  // Frames face the way the move travels.
  ren.flipX = target.x < user.x;
  // The object can be destroyed during any wait below, so it is reached through checked references
  // after each one.
  engine::Ref<engine::GameObject> ref(o);
  engine::Ref<engine::SpriteRenderer> frames(ren);
  if (shoots) {
    engine.tweens().Move(o, landing, speedMultiplier * kShootTime);
    // The same length as the flight, so the remaining frames play at the landing point.
    co_await engine::WaitSeconds(speedMultiplier * kShootTime);
  }
  // Frame 0 is already showing, so this sets 1 to 3, and the wait after the loop gives the last
  // its own time. At multiplier 1 the four frames take 0.2 seconds, or 0.7 with the flight.
  for (int f = 1; f < kFrames && frames; ++f) {
    co_await engine::WaitSeconds(speedMultiplier * kFrameTime);
    if (frames) frames->SetSprite(prefix + "_" + std::to_string(f));
  }
  co_await engine::WaitSeconds(speedMultiplier * kFrameTime);
  if (ref) ref->SetActive(false);
}

}  // namespace game
