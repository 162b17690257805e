#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/zephlets/ZephletHandle.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Zephlet;

// One side's name, level, condition, HP bar and (player side) experience bar. It follows the
// shown monster's HP and condition signals while it shows it.
class BattleHud : public engine::Component {
 public:
  static constexpr float kHpTweenTime = 0.5f;
  static constexpr float kExpTweenTime = 0.8f;

  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> levelText;
  engine::Ref<engine::UiText> statusText;
  engine::Ref<engine::UiImage> hpBar;   // filled image, 0..1
  engine::Ref<engine::UiImage> expBar;  // none on the opponent's side
  float speedMultiplier = 1;
  bool instant = false;

  // Experience towards the next level as a fraction, clamped to 0..1.
  static float NormalizedExp(const Zephlet& mon);

  void SetData(Zephlet& mon);
  void ClearData();
  void ClearHud();
  void SetLevel();
  void SetExp();
  engine::Co SetExpSmooth(bool reset);
  void SetStatusText();
  void UpdateHP();
  engine::Co UpdateHPAsync();
  float GetNormalizedExp() const;
  const Zephlet* zephlet() const { return zephlet_.Get(); }

  void OnDestroy() override { ClearData(); }

 private:
  ZephletHandle zephlet_;
  uint32_t statusSub_ = 0;
  uint32_t hpSub_ = 0;
};

}  // namespace game
