#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/seq/Co.h"

namespace engine {
class UiImage;
}

namespace game {

// A self-running frame animation on an interface image, with end-of-animation actions.
// An empty frame list shows nothing and ends at once.
class PlayAnim : public engine::Component {
 public:
  static constexpr float kFadeStep = 0.03f;  // alpha taken off per frame while fading out

  std::vector<std::string> anims;
  int currentImage = 0;
  float animSpeed = 0.2f;
  float waitTime = 1;
  bool resetColor = true;
  bool stopAtEnd = false;
  bool destroyOnEnd = false;
  bool waitThenDestroy = false;
  bool deactivateOnEnd = false;
  bool disableComponent = false;
  bool fadeOnDeactivate = false;
  bool fadeThenDestroy = false;
  bool randomWaitTimes = false;
  bool destroyParent = false;
  bool deactivateParent = false;

  void OnEnable() override;
  void OnDisable() override;

  void Initialize(std::vector<std::string> sprites);
  void Initialize(engine::Color color);
  void Initialize();

 private:
  engine::Co PlayCo();
  engine::Co EndActionsCo();
  engine::Co FadeOutCo(bool hideAtEnd);
  engine::UiImage* Image() const;
  engine::GameObject& Target(bool useParent) const;
  void Show(int index);
};

}  // namespace game
