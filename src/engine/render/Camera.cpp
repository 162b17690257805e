#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Camera::SnapToTarget() {
  if (GameObject* t = target.Get()) gameObject().SetPosition(t->Position() + offset);
}

void Camera::OnEnable() {
  SnapToTarget();
  engine().render().Register(*this);
}

void Camera::OnDisable() {
  engine().render().Unregister(*this);
}

}  // namespace engine
