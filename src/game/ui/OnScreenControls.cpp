#include "game/ui/OnScreenControls.h"

#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenDPad.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/ui/CustomCanvasScaler.h"
#include "game/ui/UiHooks.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

constexpr float kPadSize = 48;
constexpr float kButtonSize = 24;
constexpr float kMargin = 8;

engine::GameObject& Widget(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 offset, const char* sprite) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place(anchor, size, offset);
  o.AddComponent<engine::UiImage>().sprite = sprite;
  return o;
}

}  // namespace

void OnScreenControls::ShowDPad(bool on) {
  if (dPad) dPad->SetActive(on);
}

void OnScreenControls::ShowJoyStick(bool on) {
  if (joyStick) joyStick->SetActive(on);
}

void OnScreenControls::SetInteractImage(const std::string& sprite) {
  if (interactIcon) interactIcon->sprite = sprite;
}

void OnScreenControls::SetInteractHeldColor(bool locked) {
  if (auto* image =
          interactButton ? interactButton->gameObject().GetComponent<engine::UiImage>() : nullptr)
    image->color = locked ? engine::Color{1, 0.92f, 0.016f, 1} : engine::Color::White();
}

OnScreenControls& CreateOnScreenControls(engine::Engine& engine, GameController& controller,
                                         PlayerController& player) {
  engine::GameObject& root = engine.CreateObject("OnScreenControls");
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = 10;
  root.AddComponent<CustomCanvasScaler>();
  auto& controls = root.AddComponent<OnScreenControls>();

  engine::GameObject& pad = Widget(root, "DPad", {0, 1}, {kPadSize, kPadSize},
                                   {kMargin + kPadSize / 2, -kMargin - kPadSize / 2}, "ui_dpad");
  pad.AddComponent<engine::OnScreenDPad>().control = PlayerMovement::kDPadControl;
  controls.dPad = engine::Ref<engine::GameObject>(pad);

  engine::GameObject& stick =
      Widget(root, "JoyStick", {0, 1}, {kPadSize, kPadSize},
             {kMargin + kPadSize / 2, -kMargin - kPadSize / 2}, "ui_stick_base");
  auto& stickWidget = stick.AddComponent<engine::OnScreenStick>();
  engine::GameObject& knob = Widget(stick, "Knob", {0.5f, 0.5f}, {16, 16}, {}, "ui_stick_knob");
  stickWidget.knob = engine::Ref<engine::UiRect>(knob.GetComponent<engine::UiRect>());
  controls.joyStick = engine::Ref<engine::GameObject>(stick);

  engine::GameObject& interact =
      Widget(root, "Interact", {1, 1}, {kButtonSize, kButtonSize},
             {-kMargin - kButtonSize / 2, -kMargin - kButtonSize / 2}, "ui_button_a");
  auto& interactButton = interact.AddComponent<engine::OnScreenButton>();
  interactButton.control = OnScreenControls::kInteractControl;
  engine::GameObject& icon =
      Widget(interact, "Icon", {0.5f, 0.5f}, {16, 16}, {}, PlayerController::kUseIcon);
  controls.interactButton = engine::Ref<engine::OnScreenButton>(interactButton);
  controls.interactIcon = engine::Ref<engine::UiImage>(icon.GetComponent<engine::UiImage>());

  engine::GameObject& run =
      Widget(root, "Run", {1, 1}, {kButtonSize, kButtonSize},
             {-2 * kMargin - kButtonSize * 1.5f, -kMargin - kButtonSize / 2}, "ui_button_b");
  auto& runButton = run.AddComponent<engine::OnScreenButton>();
  runButton.control = OnScreenControls::kRunControl;
  controls.runButton = engine::Ref<engine::OnScreenButton>(runButton);

  engine::Ref<PlayerController> p(player);
  interactButton.OnPress.Subscribe([p] {
    if (p) p->InteractButtonDown();
  });
  interactButton.OnRelease.Subscribe([p] {
    if (p) p->InteractButtonUp();
  });
  runButton.OnClick.Subscribe([p] {
    if (p) p->movement()->RunPressed();
  });

  InstallUiHooks(controller.hooks.ui, &controls, nullptr);
  engine::Ref<OnScreenControls> c(controls);
  player.setInteractImage = [c](std::string sprite) {
    if (c) c->SetInteractImage(sprite);
  };
  player.setInteractHeldColor = [c](bool locked) {
    if (c) c->SetInteractHeldColor(locked);
  };

  const engine::PlatformType type = engine.app().platformType();
  const bool touch = type == engine::PlatformType::Mobile || type == engine::PlatformType::Watch;
  engine.ui().SetOnScreenControlsShown(touch);
  const bool grid = player.movement()->isGridMovement;
  controls.ShowDPad(grid);
  controls.ShowJoyStick(!grid);
  return controls;
}

}  // namespace game
