#include "game/core/Fader.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"

namespace game {

engine::Co Fader::FadeToBlack(float time) {
  return FadeAlphaCo(engine::Ref<Fader>(this), 1.0f, time, false);
}

engine::Co Fader::FadeToClear(float time) {
  return FadeAlphaCo(engine::Ref<Fader>(this), 0.0f, time, true);
}

engine::Co Fader::FadeAlphaCo(engine::Ref<Fader> self, float to, float time, bool hideAfter) {
  if (!self) co_return;
  Fader* fader = self.Get();
  // The tween dies with the fader, so these never reach a destroyed one.
  std::function<float()> get = [fader] { return fader->alpha; };
  std::function<void(float)> set = [fader](float a) { fader->alpha = a; };
  engine::TweenHandle tween =
      fader->engine().tweens().To(engine::Ref<engine::Object>(fader), get, set, to, time);
  tween.SetEase(engine::Ease::Linear);
  co_await tween;
  if (!self) co_return;
  self->alpha = to;
  if (hideAfter) self->gameObject().SetActive(false);
}

}  // namespace game
