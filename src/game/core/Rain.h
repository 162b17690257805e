#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class UiGraphic;
}

namespace game {

// A rain overlay: the rain texture scrolls a fixed step per frame, and lightning flashes
// the screen at random intervals.
class Rain : public engine::Component {
 public:
  // Texture offset of the rain image; a repeating texture drawn with it scrolls.
  engine::Vec2 uvOffset;
  engine::Ref<engine::UiGraphic> lightning;
  engine::Color lightEndColor = engine::Color::White();
  float xSpeed = 0;
  float ySpeed = 0;
  engine::Vec2 lightWaitTimes{5, 15};  // least and greatest seconds between strikes
  float timeToWait = 0;
  float currWaitTime = 0;
  int strikes = 0;  // lightning sequences started

  void Awake() override;
  void Update() override;

 private:
  void DrawWaitTime();
  engine::Co LightningCo();
  engine::Co FlashToCo(engine::Color to);
};

}  // namespace game
