/*
 * Animates named material values on an object's sprite, one step a frame in the coroutines and at
 * once in the toggles. Most writes go through Set, which ignores a missing object, sprite or
 * effect name, so an effect can outlive its object.
 */
#include "game/presentation/MaterialEffects.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"

namespace game {

void MaterialEffects::Set(engine::GameObject* obj, MatEffect effType, float value) {
  const char* name = MatEffectName(effType);
  engine::SpriteRenderer* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (name && sprite) sprite->SetFloat(name, value);
}

engine::Co MaterialEffects::ShaderWaveEffect(engine::Ref<engine::GameObject> obj, MatEffect effType,
                                             float speed) {
  float v = 0;
  // A speed of 0.75 gives 0.75, 1.5, 0.75, 0. The positive speed test prevents an endless loop,
  // and the final Set clears any remainder.
  while (speed > 0 && v < 1 && obj) {
    v += speed;
    Set(obj.Get(), effType, v);
    co_await engine::WaitFrame();
  }
  while (speed > 0 && v > 0 && obj) {
    v -= speed;
    Set(obj.Get(), effType, v);
    co_await engine::WaitFrame();
  }
  Set(obj.Get(), effType, 0);
}

// Counted in whole steps, so twenty steps from 1 land on 0 and not on a rounding error.
engine::Co MaterialEffects::SlowToggleShader(engine::Ref<engine::GameObject> obj, MatEffect effType,
                                             bool turnOn, float max) {
  if (turnOn) {
    // With a max of 0.12 the frames show 0, 0.05 and 0.1, then 0.12 is set.
    for (int k = 0; k * kToggleStep < max && obj; ++k) {
      Set(obj.Get(), effType, k * kToggleStep);
      co_await engine::WaitFrame();
    }
    Set(obj.Get(), effType, max);
    co_return;
  }
  // Turning off starts at 20 * 0.05 = 1 and does not use max.
  for (int k = 20; k > 0 && obj; --k) {
    Set(obj.Get(), effType, k * kToggleStep);
    co_await engine::WaitFrame();
  }
  Set(obj.Get(), effType, 0);
}

void MaterialEffects::ShaderToggle(engine::GameObject& obj, MatEffect effType, bool turnOn) {
  Set(&obj, effType, turnOn ? 1.f : 0.f);
}

void MaterialEffects::SetOuterOutlineFade(engine::GameObject& obj, float value) {
  if (auto* sprite = obj.GetComponent<engine::SpriteRenderer>())
    sprite->SetFloat(kOuterOutline, value);
}

}  // namespace game
