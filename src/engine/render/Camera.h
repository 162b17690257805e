#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// The view onto the world: its object's position is the centre of the screen. With a target
// it follows it (plus offset) after every Update, so the frame shows where things ended up.
// The most recently enabled camera is the one drawn.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view's height in units (without a pixel-perfect camera)
  Ref<GameObject> target;
  Vec2 offset;

  void SnapToTarget();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { SnapToTarget(); }

 private:
  friend class RenderWorld;
  uint32_t sequence_ = 0;
};

}  // namespace engine
