/*
 * Ties a collider's lifetime to the physics world, which it joins in Awake and leaves in OnDestroy
 * or, failing that, in the destructor.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
  // Unregister clears world_, so this does nothing after OnDestroy. Passing false skips the exit
  // handlers, which must not see a half-destroyed collider.
  if (world_) world_->Unregister(*this, false);
}

int Collider::layer() const {
  return gameObject().layer;
}

bool Collider::Visible(Vec2& objectPosition) const {
  if (!live_) return false;
  Vec2 pos;
  // Parent positions are simply added; a parent's rotation and scale play no part.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) pos += o->localPosition;
  objectPosition = pos;
  return true;
}

void Collider::Awake() {
  engine().physics().Register(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

Vec2 Collider::WorldOffset() const {
  const GameObject& o = gameObject();
  Vec2 v{offset.x * o.localScale.x, offset.y * o.localScale.y};
  if (o.rotation == 0) return v;
  float a = o.rotation * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(a), s = std::sin(a);
  // Scaled first, then turned: (1, 0) at 90 degrees becomes about (0, 1).
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
