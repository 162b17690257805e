/*
 * Sets the sprite's colour each frame to a blend between clear and the colour stored in Awake, so
 * a colour set elsewhere later is overwritten.
 */
#include "game/presentation/Pulse.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

float Pulse::PingPong(float t, float length) {
  if (length <= 0) return 0;
  // The remainder covers the way there and back, 0 to 2 x length: with length 1, t = 1.5 gives 0.5
  // on the way down.
  const float m = std::fmod(std::fabs(t), 2 * length);
  return m <= length ? m : 2 * length - m;
}

void Pulse::Awake() {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) currColor = sprite->color;
}

void Pulse::Update() {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  const float p = PingPong(static_cast<float>(engine().time().time) * speed, 1);
  if (fading) {
    sprite->color = engine::Color::Lerp(currColor, engine::Color::Clear(), p);
    if (sprite->color.a <= pulseBounds.x) fading = false;
  } else {
    sprite->color = engine::Color::Lerp(engine::Color::Clear(), currColor, p);
  }
}

}  // namespace game
