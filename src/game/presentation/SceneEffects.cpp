/*
 * Small stateless helpers for scenes: a fade that runs as a coroutine, a template spawn and a play
 * of the letterbox animation.
 */
#include "game/presentation/SceneEffects.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiImage.h"

namespace game {

engine::Co SceneEffects::FadeOutObject(engine::Ref<engine::UiImage> image, float fadeSpeed,
                                       bool deactivate) {
  // The image is tested again after each frame's wait because it may be gone by then; a speed of 0
  // or less would never lower the alpha, so it skips the loop. With alpha 1 and speed 0.03 the
  // fade takes 34 frames.
  while (image && image->color.a > 0 && fadeSpeed > 0) {
    image->color.a = std::max(0.f, image->color.a - fadeSpeed);
    co_await engine::WaitFrame();
  }
  if (image && deactivate) image->gameObject().SetActive(false);
}

engine::GameObject* SceneEffects::CreateSummon(engine::Engine& engine,
                                               const std::vector<std::string>& summons,
                                               int summonType, engine::Vec2 pos) {
  if (summonType < 0 || summonType >= static_cast<int>(summons.size())) return nullptr;
  return engine.templates().Instantiate(summons[static_cast<size_t>(summonType)],
                                        engine::DataNode::Parse("{}", "summon"), pos, nullptr);
}

void SceneEffects::ToggleCutSceneBox(engine::AnimationPlayer& box, bool turnOnBoxes) {
  // Switching off leaves the active flag alone, as the closing animation needs the box still
  // shown.
  if (turnOnBoxes) box.gameObject().SetActive(true);
  box.Play(turnOnBoxes ? kBoxesOn : kBoxesOff, true);
}

}  // namespace game
