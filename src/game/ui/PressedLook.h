#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class OnScreenDPad;
class UiImage;
class UiSelectable;
}  // namespace engine

namespace game {

// Shows what a touch control is doing: a button's pressed sprite while a finger holds it,
// the d-pad's arm for the direction it sends.
class PressedLook : public engine::Component {
 public:
  engine::Ref<engine::UiImage> image;
  std::string normal;
  // A button: the sprite while it is held.
  engine::Ref<engine::UiSelectable> button;
  std::string pressed;
  // A d-pad: the sprites with the up, down, left and right arm pressed.
  engine::Ref<engine::OnScreenDPad> dPad;
  std::array<std::string, 4> arms;

  // The sprite for the control's state now.
  const std::string& Current() const;
  void LateUpdate() override;
};

}  // namespace game
