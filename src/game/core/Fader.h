#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

// The full-screen fade overlay: alpha 0 is clear, 1 is black; a label shows over it. The
// image is the UiImage on the same object, the label the first UiText among its children,
// both found when it is enabled.
class Fader : public engine::Component {
 public:
  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::UiText> text;

  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  const std::string& faderText() const { return faderText_; }
  void SetFaderText(std::string str);

  // Both tween the alpha over `time` seconds of game time and end when it arrives.
  engine::Co FadeToBlack(float time);
  // Hides the overlay's object once clear.
  engine::Co FadeToClear(float time);

  void OnEnable() override;

 private:
  static engine::Co FadeAlphaCo(engine::Ref<Fader> self, float to, float time, bool hideAfter);

  float alpha_ = 0;
  std::string faderText_;
};

}  // namespace game
