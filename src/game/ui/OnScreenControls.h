#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class OnScreenButton;
class OnScreenDPad;
class OnScreenStick;
class UiImage;
}  // namespace engine

namespace game {

class GameController;
class PlayerController;

// The touch controls of the world: the d-pad (grid movement), the joystick (free movement),
// the interact button (tap to use, hold to lock the turn), the run button, and the menu and
// bag buttons (the Escape and Tab keys of free roam), each with its icon. They exist on
// every platform but are drawn and touched only on mobile and watch.
class OnScreenControls : public engine::Component {
 public:
  static constexpr const char* kInteractControl = "<OnScreen>/InteractButton";
  static constexpr const char* kRunControl = "<OnScreen>/Run";
  static constexpr const char* kMenuControl = "<OnScreen>/Menu";
  static constexpr const char* kBagControl = "<OnScreen>/Bag";

  engine::Ref<engine::GameObject> dPad;
  engine::Ref<engine::GameObject> joyStick;
  engine::Ref<engine::OnScreenButton> interactButton;
  engine::Ref<engine::UiImage> interactIcon;
  engine::Ref<engine::OnScreenButton> runButton;
  engine::Ref<engine::OnScreenButton> menuButton;  // what Escape does
  engine::Ref<engine::OnScreenButton> bagButton;   // what Tab does

  void ShowDPad(bool on);
  void ShowJoyStick(bool on);
  void ShowActionButtons(bool on);  // interact and run
  void SetInteractImage(const std::string& sprite);
  void SetInteractHeldColor(bool locked);
};

// Builds the controls' canvas, wires the buttons to the player and plugs the controller's
// d-pad and joystick hooks and the player's icon hooks. Call after CreateWorld.
OnScreenControls& CreateOnScreenControls(engine::Engine& engine, GameController& controller,
                                         PlayerController& player);

}  // namespace game
