/*
 * Builds the touch controls (a D-pad, a stick and four round buttons) and connects them to the
 * player and the controller's UI hooks. The platform picks a layout, the helpers build each
 * control from an image on a placed rectangle, and the component keeps Refs to the parts that are
 * changed later. Interact and Run call the player directly, while Menu and Bag act only through
 * their named input controls. The controls are created on every platform, but shown at first only
 * on phones and watches.
 */
#include "game/ui/OnScreenControls.h"

#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenDPad.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/GameState.h"
#include "game/core/UiLayers.h"
#include "game/ui/CustomCanvasScaler.h"
#include "game/ui/PressedLook.h"
#include "game/ui/UiHooks.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

// Sizes are in the canvas's reference pixels. The D-pad and the stick share kPadSize and one spot,
// because only one of them is meant to show at a time.
constexpr float kPadSize = 48;
constexpr float kButtonSize = 24;
constexpr float kSmallButton = 20;
constexpr float kIconSize = 12;
constexpr float kMargin = 8;

// Where each control sits: an anchor on the screen (also the control's pivot) and an
// offset from it, in the canvas's reference pixels.
struct Spot {
  engine::Vec2 anchor;
  engine::Vec2 offset;
};

struct ControlsLayout {
  Spot pad, interact, run, menu, bag;
};

// A round watch face shows only the circle inscribed in its square screen, so there every
// control is placed around the centre, inside that circle, and clear of the sleep panel.
ControlsLayout LayoutFor(engine::PlatformType type) {
  if (type == engine::PlatformType::Watch) {
    const engine::Vec2 c{0.5f, 0.5f};
    // Offsets run from the centre to each control's own centre, with y growing downward: the pad
    // is low on the left, Interact and Run low on the right, Menu and Bag high on either side.
    // Interact and Run mirror each other across the diagonal, both about 111 pixels out.
    return {{c, {-80, 72}}, {c, {92, 62}}, {c, {62, 92}}, {c, {-102, -64}}, {c, {102, -64}}};
  }
  // Offsets point inward from the screen's corners. Interact's left edge is 8 + 24 = 32 pixels
  // from the right side and Run's right edge is 2 * 8 + 24 = 40, which leaves one margin of 8
  // between them. Menu ends at 8 + 20 = 28 from the left and Bag starts at 36, again 8 apart.
  return {{{0, 1}, {kMargin, -kMargin}},
          {{1, 1}, {-kMargin, -kMargin}},
          {{1, 1}, {-2 * kMargin - kButtonSize, -kMargin}},
          {{0, 0}, {kMargin, kMargin}},
          {{0, 0}, {2 * kMargin + kSmallButton, kMargin}}};
}

engine::GameObject& Widget(engine::GameObject& parent, const char* name, Spot spot,
                           engine::Vec2 size, const char* sprite) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Place(spot.anchor, size, spot.offset);
  o.AddComponent<engine::UiImage>().sprite = sprite;
  return o;
}

// The icon is an image of its own on top of the button's face, so changing the icon and swapping
// the face's pressed sprite don't disturb each other.
engine::UiImage& Icon(engine::GameObject& button, const char* sprite) {
  engine::GameObject& icon =
      Widget(button, "Icon", {{0.5f, 0.5f}, {}}, {kIconSize, kIconSize}, sprite);
  return *icon.GetComponent<engine::UiImage>();
}

// A round button whose sprite shows it held; the tint stays plain so the sprite says it.
engine::OnScreenButton& Button(engine::GameObject& root, const char* name, Spot spot, float size,
                               const char* sprite, const char* pressed, const char* control) {
  engine::GameObject& o = Widget(root, name, spot, {size, size}, sprite);
  auto& button = o.AddComponent<engine::OnScreenButton>();
  // The name of the input control that the button drives; input bindings reach the button through
  // it.
  button.control = control;
  button.pressedTint = engine::Color::White();
  auto& look = o.AddComponent<PressedLook>();
  look.image = engine::Ref<engine::UiImage>(*o.GetComponent<engine::UiImage>());
  look.normal = sprite;
  look.pressed = pressed;
  // PressedLook needs both Refs: the button tells it whether it is held, and the image is where
  // the sprite goes.
  look.button = engine::Ref<engine::UiSelectable>(button);
  return button;
}

engine::GameObject& MakeDPad(engine::GameObject& root, Spot spot) {
  engine::GameObject& pad = Widget(root, "DPad", spot, {kPadSize, kPadSize}, "ui_dpad");
  auto& widget = pad.AddComponent<engine::OnScreenDPad>();
  widget.control = PlayerMovement::kDPadControl;
  widget.pressedTint = engine::Color::White();
  auto& look = pad.AddComponent<PressedLook>();
  look.image = engine::Ref<engine::UiImage>(*pad.GetComponent<engine::UiImage>());
  look.normal = "ui_dpad";
  // One picture for each direction, in the order up, down, left, right; the order has to stay in
  // step with how PressedLook reads the arms.
  look.arms = {"ui_dpad_up", "ui_dpad_down", "ui_dpad_left", "ui_dpad_right"};
  look.dPad = engine::Ref<engine::OnScreenDPad>(widget);
  return pad;
}

}  // namespace

void OnScreenControls::ShowDPad(bool on) {
  if (dPad) dPad->SetActive(on);
}

void OnScreenControls::ShowJoyStick(bool on) {
  if (joyStick) joyStick->SetActive(on);
}

void OnScreenControls::ShowActionButtons(bool on) {
  // Only Interact and Run are switched here; Menu and Bag stay as they are. A button that was not
  // made or is gone is skipped.
  for (engine::OnScreenButton* b : {interactButton.Get(), runButton.Get()})
    if (b) b->gameObject().SetActive(on);
}

void OnScreenControls::SetInteractImage(const std::string& sprite) {
  if (interactIcon) interactIcon->sprite = sprite;
}

void OnScreenControls::SetInteractHeldColor(bool locked) {
  // Tints the button's round face, not the icon on it. White restores the sprite's plain colours.
  if (auto* image =
          interactButton ? interactButton->gameObject().GetComponent<engine::UiImage>() : nullptr)
    image->color = locked ? engine::palette::heldTint : engine::Color::White();
}

OnScreenControls& CreateOnScreenControls(engine::Engine& engine, GameController& controller,
                                         PlayerController& player) {
  engine::GameObject& root = engine::uibuild::CanvasRoot(engine, "OnScreenControls",
                                                         UiLayers::Order(UiLayer::TouchControls));
  root.AddComponent<CustomCanvasScaler>();
  auto& controls = root.AddComponent<OnScreenControls>();
  const ControlsLayout layout = LayoutFor(engine.app().platformType());
  // The D-pad and the stick below are both built, whichever is in use, so changing the movement
  // mode only needs one shown and the other hidden.
  controls.dPad = engine::Ref<engine::GameObject>(MakeDPad(root, layout.pad));

  engine::GameObject& stick =
      Widget(root, "JoyStick", layout.pad, {kPadSize, kPadSize}, "ui_stick_base");
  auto& stickWidget = stick.AddComponent<engine::OnScreenStick>();
  engine::GameObject& knob = Widget(stick, "Knob", {{0.5f, 0.5f}, {}}, {16, 16}, "ui_stick_knob");
  // The stick needs the knob's rectangle to move it under the finger; the knob starts in the
  // middle of the base.
  stickWidget.knob = engine::Ref<engine::UiRect>(knob.GetComponent<engine::UiRect>());
  controls.joyStick = engine::Ref<engine::GameObject>(stick);

  auto& interactButton = Button(root, "Interact", layout.interact, kButtonSize, "ui_button_a",
                                "ui_button_a_pressed", OnScreenControls::kInteractControl);
  controls.interactButton = engine::Ref<engine::OnScreenButton>(interactButton);
  // This icon is kept because SetInteractImage changes it later; the icons of the other buttons
  // stay fixed, so their Refs are dropped.
  controls.interactIcon =
      engine::Ref<engine::UiImage>(Icon(interactButton.gameObject(), PlayerController::kUseIcon));

  auto& runButton = Button(root, "Run", layout.run, kButtonSize, "ui_button_b",
                           "ui_button_b_pressed", OnScreenControls::kRunControl);
  Icon(runButton.gameObject(), "ui_icon_run");
  controls.runButton = engine::Ref<engine::OnScreenButton>(runButton);

  auto& menuButton = Button(root, "Menu", layout.menu, kSmallButton, "ui_button_menu",
                            "ui_button_menu_pressed", OnScreenControls::kMenuControl);
  Icon(menuButton.gameObject(), "ui_icon_menu");
  controls.menuButton = engine::Ref<engine::OnScreenButton>(menuButton);
  auto& bagButton = Button(root, "Bag", layout.bag, kSmallButton, "ui_button_menu",
                           "ui_button_menu_pressed", OnScreenControls::kBagControl);
  Icon(bagButton.gameObject(), "ui_icon_bag");
  controls.bagButton = engine::Ref<engine::OnScreenButton>(bagButton);
  // Their presses are the Menu and Bag actions, answered by the top mode.

  engine::Ref<PlayerController> p(player);
  // Interact needs both ends of the touch, since the player is told of the press and the release
  // separately. Run below needs only the finished click.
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
  // These send the player's changes of icon and tint to the touch button. PlugPlayer assigns the
  // same two hooks when the game window is installed afterwards, so these serve until then.
  player.setInteractImage = [c](std::string sprite) {
    if (c) c->SetInteractImage(sprite);
  };
  player.setInteractHeldColor = [c](bool locked) {
    if (c) c->SetInteractHeldColor(locked);
  };

  const engine::PlatformType type = engine.app().platformType();
  const bool touch = type == engine::PlatformType::Mobile || type == engine::PlatformType::Watch;
  // Sets the visibility of the controls as a whole. It is separate from the D-pad and stick choice
  // below, which is made on the desktop too.
  engine.ui().SetOnScreenControlsShown(touch);
  // The player must have its movement by now, as the flag is read at once. Grid movement starts
  // with the D-pad and free movement with the stick, so exactly one of the two is on.
  const bool grid = player.movement()->isGridMovement;
  controls.ShowDPad(grid);
  controls.ShowJoyStick(!grid);
  return controls;
}

}  // namespace game
