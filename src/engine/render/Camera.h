#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// The world rectangle a view may show. An open side lets the view run past it (a
// neighbouring map lies there); on an axis closed at both ends, a view wider than the
// rectangle is centred on it.
struct CameraBounds {
  Vec2 min, max;
  bool openLeft = false, openRight = false, openBottom = false, openTop = false;
};

// The view onto the world: its object's position is the centre of the screen. With a target
// it follows it (plus offset) after every Update, so the frame shows where things ended up.
// The most recently enabled camera is the one drawn.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view's height in units (without a pixel-perfect camera)
  Ref<GameObject> target;
  Vec2 offset;
  std::optional<CameraBounds> bounds;  // none: the view goes wherever the camera does

  void SnapToTarget();
  // The middle of a view reaching halfExtent from it each way, kept inside the bounds.
  Vec2 ViewCenter(Vec2 halfExtent) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { SnapToTarget(); }

 private:
  friend class RenderWorld;
  uint32_t sequence_ = 0;
};

}  // namespace engine
