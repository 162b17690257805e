/*
 * Keeps a fill image in step with a player's energy. Watch takes the present value and subscribes
 * to later changes; SetEnergy turns a value into target_, and either Show draws it at once or
 * Update moves shown_ there over several frames. Update also switches the bar's children off while
 * the controller's state is Battle.
 */
#include "game/ui/EnergyBar.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/core/GameState.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"

namespace game {

void EnergyBar::Watch(PlayerVitals& vitals) {
  vitals_ = engine::Ref<PlayerVitals>(vitals);
  sub_ = vitals.OnEnergyChanged.Subscribe(
      [this](float energy, bool isSmooth) { SetEnergy(energy, isSmooth); });
  if (const PlayerController* p = vitals.gameObject().GetComponent<PlayerController>())
    SetEnergy(p->energy, false);
}

void EnergyBar::OnDestroy() {
  // The subscribed callback holds a bare this, so it has to be removed before the bar goes.
  if (PlayerVitals* v = vitals_.Get()) v->OnEnergyChanged.Unsubscribe(sub_);
}

engine::Color EnergyBar::ColorFor(float fraction) {
  const engine::Color red = engine::palette::red;
  const engine::Color yellow = engine::palette::gold;
  const float t = std::clamp(fraction, 0.f, 1.f);
  return {red.r + (yellow.r - red.r) * t, red.g + (yellow.g - red.g) * t,
          red.b + (yellow.b - red.b) * t, 1};
}

void EnergyBar::SetEnergy(float energy, bool isSmooth) {
  target_ = EnergyRules::BarFraction(energy);
  if (!isSmooth) Show(target_);
}

void EnergyBar::Show(float fraction) {
  shown_ = fraction;
  if (engine::UiImage* image = fill.Get()) {
    image->fillAmount = fraction;
    image->color = ColorFor(fraction);
  }
}

void EnergyBar::ShowParts(bool on) {
  for (auto& child : gameObject().children())
    if (child->activeSelf() != on) child->SetActive(on);
}

void EnergyBar::Update() {
  const GameController* gc = controller.Get();
  ShowParts(!gc || gc->state() != GameState::Battle);
  if (shown_ == target_) return;
  const float step = kGlidePerSecond * engine().time().unscaledDeltaTime;
  // The clamp lands exactly on target_, which the equality test above relies on to stop. A drop
  // from 1 to 0.4 takes 0.4 s at 1.5 bars a second.
  const float next =
      shown_ < target_ ? std::min(shown_ + step, target_) : std::max(shown_ - step, target_);
  Show(next);
}

}  // namespace game
