#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiImage;
}

namespace game {

class GameController;
class PlayerVitals;

// The game window's energy bar: energy / 100 (0..1), coloured from red when empty to yellow
// when full, gliding to a smooth change and jumping to any other. Hidden during battles, where
// the fighters' panels take the screen's corners.
class EnergyBar : public engine::Component {
 public:
  static constexpr float kGlidePerSecond = 1.5f;  // of the whole bar

  engine::Ref<engine::UiImage> fill;
  engine::Ref<GameController> controller;

  void Watch(PlayerVitals& vitals);
  void SetEnergy(float energy, bool isSmooth);
  float shown() const { return shown_; }
  float target() const { return target_; }
  static engine::Color ColorFor(float fraction);

  void Update() override;
  void OnDestroy() override;

 private:
  void Show(float fraction);
  void ShowParts(bool on);

  engine::Ref<PlayerVitals> vitals_;
  uint32_t sub_ = 0;
  float shown_ = 1;
  float target_ = 1;
};

}  // namespace game
