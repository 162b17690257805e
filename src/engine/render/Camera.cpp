/*
 * Keeps a camera on its target and its view within optional bounds. The bounds shift only the
 * centre that ViewCenter returns, never the object's position.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

// Clamps one axis. With half 5 in 0..20, centre 2 becomes 5; in a closed 0..8 the view cannot fit,
// so it gets 4.
float KeepInside(float centre, float half, float lo, float hi, bool openLo, bool openHi) {
  if (!openLo && !openHi && hi - lo <= 2 * half) return (lo + hi) / 2;
  if (!openLo) centre = std::max(centre, lo + half);
  if (!openHi) centre = std::min(centre, hi - half);
  return centre;
}

}  // namespace

void Camera::SnapToTarget() {
  if (GameObject* t = target.Get()) gameObject().SetPosition(t->Position() + offset);
}

Vec2 Camera::ViewCenter(Vec2 halfExtent) const {
  Vec2 c = gameObject().Position();
  if (!bounds) return c;
  const CameraBounds& b = *bounds;
  return {KeepInside(c.x, halfExtent.x, b.min.x, b.max.x, b.openLeft, b.openRight),
          KeepInside(c.y, halfExtent.y, b.min.y, b.max.y, b.openBottom, b.openTop)};
}

void Camera::OnEnable() {
  SnapToTarget();
  engine().render().Register(*this);
}

void Camera::OnDisable() {
  engine().render().Unregister(*this);
}

}  // namespace engine
