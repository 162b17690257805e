#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

// Free movement: each frame the physics step moves the object by velocity * scaled frame
// time, one axis at a time, stopping short of solid colliders in collisionMask. The object's
// own first solid box or circle collider is its body shape; without one it moves freely.
// Colliders on its object and its children (down to another body) report trigger contacts,
// never with each other, and never block it.
class VelocityBody final : public Component {
 public:
  ~VelocityBody() override;

  Vec2 velocity;
  LayerMask collisionMask = LayerMask::Everything();

  void Awake() override;
  void OnEnable() override { live_ = true; }
  void OnDisable() override { live_ = false; }
  void OnDestroy() override;
  bool live() const { return live_; }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool live_ = false;
};

}  // namespace engine
