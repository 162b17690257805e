#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Zephlet;

// One member's slot: name, level, message, condition, front picture, favourite star, HP and
// experience bars. Missing widgets are skipped.
struct PartyMemberUI {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> levelText;
  engine::Ref<engine::UiText> messageText;
  engine::Ref<engine::UiText> statusText;
  engine::Ref<engine::UiImage> picture;
  engine::Ref<engine::UiImage> favStar;
  engine::Ref<engine::UiImage> hpBar;
  engine::Ref<engine::UiImage> expBar;

  static std::string LevelText(int level) { return "LV. " + std::to_string(level); }
  static float HpFraction(const Zephlet& mon);
  static float ExpFraction(const Zephlet& mon);

  void SetData(const Zephlet& mon, bool isFavourite);
  void SetMessage(const std::string& text);
  void Show(bool on);
};

}  // namespace game
