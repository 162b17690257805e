#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace game {

// A sprite that fades in and out with a ping-pong of time x speed; while fading it runs
// from its colour to clear until its alpha reaches pulseBounds.x, then from clear back up.
class Pulse : public engine::Component {
 public:
  float speed = 1;
  engine::Vec2 pulseBounds{0, 1};
  bool fading = false;
  engine::Color currColor;

  void Awake() override;
  void Update() override;
  static float PingPong(float t, float length);
};

}  // namespace game
