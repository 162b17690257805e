/*
 * Steps a UiImage through the sprite names in anims, one per animSpeed seconds, and runs the
 * configured actions after the last frame. OnEnable rewinds and starts PlayCo, while the
 * Initialize overloads store their data, switch object and component on and leave the start to
 * OnEnable. At the end of a pass PlayCo either hands over to EndActionsCo and finishes, or
 * destroys, hides or loops by itself.
 */
#include "game/presentation/PlayAnim.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiImage.h"
#include "game/presentation/SceneEffects.h"

namespace game {

engine::UiImage* PlayAnim::Image() const {
  return gameObject().GetComponent<engine::UiImage>();
}

engine::GameObject& PlayAnim::Target(bool useParent) const {
  engine::GameObject* parent = gameObject().parent();
  return useParent && parent ? *parent : gameObject();
}

void PlayAnim::Show(int index) {
  if (index < 0 || index >= static_cast<int>(anims.size())) return;
  if (auto* image = Image()) image->sprite = anims[static_cast<size_t>(index)];
}

void PlayAnim::OnEnable() {
  currentImage = 0;
  if (auto* image = Image(); image && resetColor) image->color.a = 1;
  StartCo(PlayCo());
}

void PlayAnim::OnDisable() {
  StopAllCo();
  // With the component off too, showing the object again does not replay it until something such
  // as Initialize enables it.
  if (disableComponent) SetEnabled(false);
}

void PlayAnim::Initialize(std::vector<std::string> sprites) {
  anims = std::move(sprites);
  Initialize();
}

void PlayAnim::Initialize(engine::Color color) {
  if (auto* image = Image()) image->color = color;
  gameObject().SetActive(true);
  SetEnabled(true);
}

void PlayAnim::Initialize() {
  currentImage = 0;
  if (auto* image = Image(); image && resetColor) image->color = engine::Color::White();
  gameObject().SetActive(true);
  SetEnabled(true);
}

engine::Co PlayAnim::PlayCo() {
  while (!anims.empty()) {
    // The list may have been replaced by a shorter one during a wait.
    if (currentImage >= static_cast<int>(anims.size())) currentImage = 0;
    Show(currentImage);
    ++currentImage;
    if (currentImage < static_cast<int>(anims.size())) {
      co_await engine::WaitSeconds(animSpeed);
      continue;
    }
    // These flags win over the plain destroy and hide below; with stopAtEnd alone EndActionsCo
    // does nothing and the last frame stays up.
    if (stopAtEnd || waitThenDestroy || (deactivateOnEnd && fadeOnDeactivate)) {
      co_await EndActionsCo();
      co_return;
    }
    if (destroyOnEnd) engine().Destroy(gameObject());
    if (deactivateOnEnd) Target(deactivateParent).SetActive(false);
    if (gameObject().IsDestroyed() || !gameObject().ActiveInHierarchy()) co_return;
    currentImage = 0;
    if (randomWaitTimes) {
      co_await engine::WaitSeconds(engine().random().Range(1.f, 2.f));
      Show(0);
      co_await engine::WaitSeconds(engine().random().Range(1.f, 4.f));
    }
    // The last frame gets its full time here; for a one-frame list without random waits this is
    // the loop's one pause.
    co_await engine::WaitSeconds(animSpeed);
  }
}

engine::Co PlayAnim::EndActionsCo() {
  if (fadeOnDeactivate) {
    co_await FadeOutCo(true);
  } else if (fadeThenDestroy) {
    // The fade belongs to this object, so it ends with it: nothing touches it once gone.
    StartCo(FadeOutCo(false));
    engine().Destroy(gameObject());
  } else if (waitThenDestroy) {
    co_await engine::WaitRealSeconds(waitTime);
    engine().log().Info("wait to destroy");
    engine().Destroy(Target(destroyParent));
  }
}

engine::Co PlayAnim::FadeOutCo(bool hideAtEnd) {
  engine::UiImage* image = Image();
  if (!image) {
    if (hideAtEnd) gameObject().SetActive(false);
    co_return;
  }
  co_await SceneEffects::FadeOutObject(engine::Ref<engine::UiImage>(*image), kFadeStep, false);
  if (hideAtEnd) gameObject().SetActive(false);
}

}  // namespace game
