#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class AnimationPlayer;
class Engine;
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

// Fades, summoned effect objects and the cutscene letterbox.
class SceneEffects {
 public:
  static constexpr const char* kBoxesOn = "TurnOnBoxes";
  static constexpr const char* kBoxesOff = "TurnOffBoxes";

  // Each frame the image's alpha drops by fadeSpeed down to 0; then, with deactivate, its
  // object is hidden. A speed of 0 or less hides (or leaves) it at once.
  static engine::Co FadeOutObject(engine::Ref<engine::UiImage> image, float fadeSpeed,
                                  bool deactivate);
  // A copy of summons[summonType] (a template name) at pos; null for an unknown number.
  static engine::GameObject* CreateSummon(engine::Engine& engine,
                                          const std::vector<std::string>& summons, int summonType,
                                          engine::Vec2 pos);
  // On: "TurnOnBoxes" with the letterbox shown; off: "TurnOffBoxes"; then it plays.
  static void ToggleCutSceneBox(engine::AnimationPlayer& box, bool turnOnBoxes);
};

}  // namespace game
