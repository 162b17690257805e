/*
 * Joins the physics world on Awake and leaves it in OnDestroy or the destructor if world_ is still
 * set.
 */
#include "engine/physics/VelocityBody.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

VelocityBody::~VelocityBody() {
  if (world_) world_->Unregister(*this);
}

void VelocityBody::Awake() {
  engine().physics().Register(*this);
}

void VelocityBody::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
