/*
 * Keeps the overlay's alpha and label text in its own fields and copies them to the image and
 * label when those exist. Values set before the widgets are found are therefore not lost: OnEnable
 * applies them. Both fades run through FadeAlphaCo, which moves the alpha with a tween and, for a
 * fade to clear, deactivates the object at the end.
 */
#include "game/core/Fader.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

void Fader::OnEnable() {
  if (!image) image = engine::Ref<engine::UiImage>(gameObject().GetComponent<engine::UiImage>());
  if (!text) {
    // The first child with a label anywhere below it wins, so the order of the children matters.
    for (const auto& child : gameObject().children()) {
      if (auto* label = child->GetComponentInChildren<engine::UiText>()) {
        text = engine::Ref<engine::UiText>(label);
        break;
      }
    }
  }
  SetAlpha(alpha_);
  SetFaderText(faderText_);
}

void Fader::SetAlpha(float a) {
  alpha_ = a;
  if (engine::UiImage* img = image.Get()) img->color.a = a;
}

void Fader::SetFaderText(std::string str) {
  faderText_ = std::move(str);
  if (engine::UiText* label = text.Get()) label->text = faderText_;
}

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
  std::function<float()> get = [fader] { return fader->alpha_; };
  std::function<void(float)> set = [fader](float a) { fader->SetAlpha(a); };
  engine::TweenHandle tween =
      fader->engine().tweens().To(engine::Ref<engine::Object>(fader), get, set, to, time);
  tween.SetEase(engine::Ease::Linear);
  co_await tween;
  if (!self) co_return;
  // Ends on the exact target, whatever value the tween's last step set.
  self->SetAlpha(to);
  if (hideAfter) self->gameObject().SetActive(false);
}

}  // namespace game
