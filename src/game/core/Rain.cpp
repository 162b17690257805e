/*
 * Counts seconds until a randomly drawn wait is over, then starts a sequence of two flashes and
 * draws the next wait. A flash is two colour tweens awaited in turn; without a lightning graphic
 * they end at once, though the strike still counts.
 */
#include "game/core/Rain.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiGraphic.h"

namespace game {

namespace {

constexpr float kFlashTime = 0.1f;
constexpr float kBetweenFlashes = 0.5f;

}  // namespace

void Rain::Awake() {
  DrawWaitTime();
}

void Rain::DrawWaitTime() {
  timeToWait = engine().random().Range(lightWaitTimes.x, lightWaitTimes.y);
}

void Rain::Update() {
  // A per-frame step, as the art was tuned at a fixed frame rate.
  uvOffset.x += xSpeed;
  uvOffset.y += ySpeed;
  currWaitTime += engine().time().deltaTime;
  if (currWaitTime > timeToWait) {
    StartCo(LightningCo());
    ++strikes;
    currWaitTime = 0;
    DrawWaitTime();
  }
}

engine::Co Rain::FlashToCo(engine::Color to) {
  engine::UiGraphic* flash = lightning.Get();
  if (!flash) co_return;
  std::function<engine::Color()> get = [flash] { return flash->color; };
  std::function<void(engine::Color)> set = [flash](engine::Color c) { flash->color = c; };
  engine::TweenHandle tween =
      engine().tweens().To(engine::Ref<engine::Object>(flash), get, set, to, kFlashTime);
  co_await tween;
}

engine::Co Rain::LightningCo() {
  engine::Color clear = lightEndColor;
  // Same colour with alpha 0, so only the opacity changes while fading out.
  clear.a = 0;
  co_await FlashToCo(lightEndColor);
  co_await FlashToCo(clear);
  co_await engine::WaitRealSeconds(kBetweenFlashes);
  co_await FlashToCo(lightEndColor);
  co_await FlashToCo(clear);
  // Counts the next wait from the end of the sequence, which takes about 0.9 seconds: four fades
  // of 0.1 and the pause of 0.5.
  currWaitTime = 0;
}

}  // namespace game
