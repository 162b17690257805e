/*
 * Builds the widgets of the watch window in code: the desktop's top button, the watch's back and
 * front pictures and the column of buttons on its face. Build makes the canvas and the window
 * component first, because the helpers store references to the parts they make in that window's
 * fields. The buttons hold no logic of their own: a click is passed on to a method of the window.
 * The watch starts hidden, and showing it is left to the window.
 */
#include "game/ui/GameWindowBuilder.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/UiLayers.h"
#include "game/ui/GameWindow.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace watchui {

constexpr float kWatchSize = 120;  // the watch pictures, in reference pixels
constexpr float kFont = 8;
// Seven rows fit the round face: a narrow column, close together.
constexpr engine::Vec2 kButton{52, 10};
// From the top of one row to the top of the next: with buttons 10 high, 1 pixel stays free between
// rows.
constexpr float kButtonGap = 11;

using engine::uibuild::Box;

// Both pictures are as large as the whole watch, so they take no pointer hits; otherwise a click
// meant for a button could end on a picture.
engine::GameObject& Picture(engine::GameObject& parent, const char* name, const char* sprite) {
  engine::GameObject& o = Box(parent, name, {0.5f, 0.5f}, {kWatchSize, kWatchSize}, {});
  auto& image = o.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return o;
}

// The click holds a Ref to the window and tests it first, so it does nothing once the window is
// gone. y is the offset from the parent's middle and grows downward.
engine::UiButton& Button(engine::GameObject& parent, const char* name, const char* text, float y,
                         std::function<void(GameWindow&)> action, GameWindow& window) {
  engine::GameObject& o = Box(parent, name, {0.5f, 0.5f}, kButton, {0, y});
  engine::Ref<GameWindow> w(window);
  return engine::uibuild::Button(o, text, {kFont}, [w, action = std::move(action)] {
    if (w) action(*w.Get());
  });
}

// Six rows on the watch's face, and a seventh on the farm maps (Build).
void WatchButtons(engine::GameObject& parent, GameWindow& window) {
  engine::GameObject& buttons = Box(parent, "TopMenuButtons", {0.5f, 0.5f}, {kButton.x, 76}, {});
  // The fourth row sits on the centre. The seven rows run from y = -33 to 33, and with buttons 10
  // high they cover -38 to 38, which is the box's height of 76.
  const float y0 = -3 * kButtonGap;
  engine::UiButton& party = Button(
      buttons, "Party", "Party", y0, [](GameWindow& w) { w.OpenMonMenu(); }, window);
  Button(
      buttons, "Bag", "Bag", y0 + kButtonGap, [](GameWindow& w) { w.OpenBagButton(); }, window);
  Button(
      buttons, "Quests", "Quests", y0 + 2 * kButtonGap, [](GameWindow& w) { w.OpenQuestMenu(); },
      window);
  Button(
      buttons, "Player", "Player", y0 + 3 * kButtonGap, [](GameWindow& w) { w.OpenPlayerInfo(); },
      window);
  Button(
      buttons, "Settings", "Settings", y0 + 4 * kButtonGap,
      [](GameWindow& w) { w.OpenSettingsMenu(); }, window);
  Button(
      buttons, "Close", "Close", y0 + 5 * kButtonGap, [](GameWindow& w) { w.CloseMenu(); }, window);
  // Under the others, shown only on the farm maps.
  engine::UiButton& build = Button(
      buttons, "Build", "Build", y0 + 6 * kButtonGap, [](GameWindow& w) { w.OpenBuildMenu(); },
      window);
  window.buildButton = engine::Ref<engine::GameObject>(build.gameObject());
  // While Build is hidden the column ends at Close, y = 22, so the six rows sit half a row above
  // the centre.
  build.gameObject().SetActive(false);
  window.topMenuButtons = engine::Ref<engine::GameObject>(buttons);
  window.firstSelected = engine::Ref<engine::UiSelectable>(party);
}

// The desktop's top button: a click opens the watch in free roam and closes it when shown.
void TopButton(engine::GameObject& canvas, GameWindow& window) {
  engine::GameObject& o = Box(canvas, "TopButton", {0.5f, 0}, {20, 20}, {0, 2});
  auto& image = o.AddComponent<engine::UiImage>();
  image.sprite = "ui_button_menu";
  auto& button = o.AddComponent<engine::UiButton>();
  // Keeps the focus from moving onto this button with the keys or a gamepad.
  button.navigation = engine::NavMode::None;
  engine::GameObject& icon = Box(o, "Icon", {0.5f, 0.5f}, {12, 12}, {});
  auto& iconImage = icon.AddComponent<engine::UiImage>();
  iconImage.sprite = "ui_icon_menu";
  // The icon covers the middle 12 of the button's 20 pixels, so it must let the pointer through to
  // the button.
  iconImage.raycastTarget = false;
  engine::Ref<GameWindow> w(window);
  button.OnClick.Subscribe([w] {
    if (w) w->TopButton();
  });
  window.topButton = engine::Ref<engine::GameObject>(o);
}

}  // namespace watchui

GameWindow& GameWindowBuilder::Build(engine::Engine& engine) {
  using namespace watchui;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "GameWindowCanvas", UiLayers::Order(UiLayer::Watch));
  engine::GameObject& root = canvas.CreateChild("GameWindow");
  root.AddComponent<engine::UiRect>().Stretch();
  auto& window = root.AddComponent<GameWindow>();
  const engine::PlatformType type = engine.app().platformType();
  // On the other platforms topButton stays empty, and UseControls relies on that to put the
  // on-screen menu button in its place.
  if (type == engine::PlatformType::PC || type == engine::PlatformType::Console)
    TopButton(root, window);
  engine::GameObject& menu = Box(root, "TopMenu", {0.5f, 0.5f}, {kWatchSize, kWatchSize}, {});
  window.watchBack = engine::Ref<engine::GameObject>(Picture(menu, "WatchBack", "watch_back"));
  WatchButtons(menu, window);
  window.topMenu = engine::Ref<engine::GameObject>(menu);
  menu.SetActive(false);
  // The front is a sibling of the menu, not its child, so turning the menu on or off leaves it as
  // it is: it needs a SetActive of its own.
  engine::GameObject& front = Picture(root, "WatchFront", "watch_front");
  window.watchFront = engine::Ref<engine::GameObject>(front);
  front.SetActive(false);
  return window;
}

}  // namespace game
