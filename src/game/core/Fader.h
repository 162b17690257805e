#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace game {

// The full-screen fade overlay: alpha 0 is clear, 1 is black; a label shows over it.
class Fader : public engine::Component {
 public:
  float alpha = 0;
  std::string text;

  void SetFaderText(std::string str) { text = std::move(str); }
  // Both tween the alpha over `time` seconds of game time and end when it arrives.
  engine::Co FadeToBlack(float time);
  // Hides the overlay's object once clear.
  engine::Co FadeToClear(float time);

 private:
  static engine::Co FadeAlphaCo(engine::Ref<Fader> self, float to, float time, bool hideAfter);
};

}  // namespace game
