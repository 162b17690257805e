#pragma once

#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/MatEffect.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Material effects on the sprite of an object, through the sprite renderer's named material
// values that the back end's effects read.
class MaterialEffects {
 public:
  static constexpr const char* kOuterOutline = "_OuterOutlineFade";
  static constexpr float kToggleStep = 0.05f;

  // Up from 0 to 1 by speed a frame, back down to 0, then 0. A speed of 0 or less only clears.
  static engine::Co ShaderWaveEffect(engine::Ref<engine::GameObject> obj, MatEffect effType,
                                     float speed);
  // On: 0, 0.05, ... a frame while below max, ending on max. Off: 1, 0.95, ... down to 0.
  static engine::Co SlowToggleShader(engine::Ref<engine::GameObject> obj, MatEffect effType,
                                     bool turnOn, float max);
  static void ShaderToggle(engine::GameObject& obj, MatEffect effType, bool turnOn);
  static void SetOuterOutlineFade(engine::GameObject& obj, float value);

 private:
  static void Set(engine::GameObject* obj, MatEffect effType, float value);
};

}  // namespace game
