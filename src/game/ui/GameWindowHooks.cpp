/*
 * Connects the watch window and the settings menu to the rest of the game. InstallGameWindow
 * copies the shared context into options, and InstallGameWindowHooks builds both widgets and then
 * fills in callbacks on the controller, the player, the maps and the settings menu. The callbacks
 * hold Refs to scene components and test them at the call, so one that outlives its target does
 * nothing. The order matters: the bag hook and the on-screen controls must exist already, since
 * this code wraps the one and takes over parts of the other.
 */
#include "game/ui/GameWindowHooks.h"

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GameWindowBuilder.h"
#include "game/ui/OnScreenControls.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SettingsMenuBuilder.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"

namespace game {

namespace {

// The bag's own opening (items) comes first: it enters the bag's state; the watch then
// hides its buttons and zooms.
// The hooks live in the controller, so its pointer in them never outlives it.
void PlugWatch(GameController& controller, GameWindow& window) {
  GameHooks::GameWindow& h = controller.hooks.gameWindow;
  GameController* gc = &controller;
  engine::Ref<GameWindow> w(window);
  h.openMenu = [w] {
    if (w) w->OpenMenu();
  };
  h.closeMenu = [w] {
    if (w) w->CloseMenu();
  };
  h.backToTopMenu = [w] {
    if (w) w->BackToTopMenu();
  };
  h.showTopButton = [w](bool on) {
    // Hiding works at any time, but a request to show the button is granted only when the window
    // allows it.
    if (engine::GameObject* button = w ? w->topButton.Get() : nullptr)
      button->SetActive(on && w->TopButtonAllowed());
  };
  h.showInteractButton = [w](bool on) {
    if (engine::GameObject* button = w ? w->interactButton.Get() : nullptr) button->SetActive(on);
  };
  // A bag opened straight from the world (the touch screen's bag button) opens on the watch,
  // as Tab does, so closing it comes back to the watch's buttons.
  Hook<void(bool)> openBag = h.openBagMenu;
  // The earlier hook was copied above, so this one can call it without calling itself. From free
  // roam with the watch closed, the order is OpenMenu, the earlier hook, then OpenBagMenu(false).
  // From a battle OpenMenu is skipped.
  h.openBagMenu = [w, openBag, gc](bool fromBattle) {
    // Read before anything opens: if the bag was on the watch already, the watch's part at the end
    // must not run a second time.
    const bool wasOpen = w && w->watchMenu() == GameWindow::WatchMenu::Bag;
    if (!fromBattle && w && !w->TopMenuShown() && gc && gc->state() == GameState::FreeRoam)
      w->OpenMenu();
    openBag(fromBattle);
    if (w && !wasOpen) w->OpenBagMenu(fromBattle);
  };
}

// Touch screens have no top button of their own: the on-screen menu button is it.
void UseControls(GameWindow& window, OnScreenControls& controls) {
  // The window gets the touch button and its icon, so the player's interact hooks can reach them
  // through the window.
  if (engine::OnScreenButton* interact = controls.interactButton.Get()) {
    window.interactButton = engine::Ref<engine::GameObject>(interact->gameObject());
    window.interactImage = controls.interactIcon;
  }
  engine::OnScreenButton* menu = controls.menuButton.Get();
  if (!menu) return;
  // Its presses reach the watch as the Menu action does.
  if (!window.topButton) window.topButton = engine::Ref<engine::GameObject>(menu->gameObject());
}

// CreateOnScreenControls assigns the same two hooks. Running after it, these take their place, and
// the calls go to the window instead of straight to the controls.
void PlugPlayer(GameWindow& window, PlayerController& player) {
  engine::Ref<GameWindow> w(window);
  player.setInteractImage = [w](std::string sprite) {
    if (w) w->SetInteractImage(sprite);
  };
  player.setInteractHeldColor = [w](bool held) {
    if (w) w->SetInteractHeldColor(held);
  };
}

void PlugSettings(SettingsMenu& menu, const GameWindowOptions& o) {
  menu.plain = o.plain;
  menu.saves = o.saves;
  menu.communityUrl = o.communityUrl;
  menu.supportUrl = o.supportUrl;
  // Without a player the Ref is empty, and the two callbacks below do nothing.
  engine::Ref<PlayerController> p =
      o.player ? engine::Ref<PlayerController>(*o.player) : engine::Ref<PlayerController>();
  menu.setGridMovement = [p](bool grid) {
    PlayerMovement* movement = p ? p->movement() : nullptr;
    // Choosing the mode already in use stops here, so SetMoveState runs only on a real change,
    // after the flag has its new value.
    if (!movement || movement->isGridMovement == grid) return;
    movement->isGridMovement = grid;
    movement->SetMoveState();
  };
  menu.setStepSounds = [p](bool on) {
    if (PlayerMovement* movement = p ? p->movement() : nullptr) movement->stepSounds = on;
  };
}

void PlugMaps(MapManager& maps, GameWindow& window, SettingsMenu& menu) {
  engine::Ref<GameWindow> w(window);
  engine::Ref<SettingsMenu> s(menu);
  engine::Ref<MapManager> m(maps);
  maps.tutorials = [w]() -> engine::Co {
    // With the window gone the maps get an empty coroutine.
    if (!w) return {};
    return w->Tutorials();
  };
  maps.setAllOnStart = [s] {
    if (s) s->SetAllOnStart();
  };
  window.isMapShown = [m] {
    const MapArea* area = m ? m->currMapArea.Get() : nullptr;
    // Asks about the whole hierarchy: an area that is active itself but lies under an inactive
    // parent doesn't count as shown. No current area counts as not shown either.
    return area && area->gameObject().ActiveInHierarchy();
  };
}

}  // namespace

GameWindowUi InstallGameWindowHooks(engine::Engine& engine, GameController& controller,
                                    const GameWindowOptions& options) {
  GameWindow& window = GameWindowBuilder::Build(engine);
  window.Bind(controller);
  window.saves = options.saves;
  SettingsMenu& settings = SettingsMenuBuilder::Build(engine);
  settings.Bind(controller);
  window.settingsMenu = engine::Ref<SettingsMenu>(settings);
  PlugSettings(settings, options);
  PlugWatch(controller, window);
  // The controls, the player and the maps are optional, and each is plugged only when given.
  // UseControls must come after the build, because it looks at whether the window has a top
  // button.
  if (options.controls) UseControls(window, *options.controls);
  if (options.player) PlugPlayer(window, *options.player);
  if (options.maps) PlugMaps(*options.maps, window, settings);
  controller.hooks.components.Add("window", window);
  return {window, settings};
}

void WriteGameWindowDump(const GameWindow& window, engine::JsonWriter& out) {
  out.Key("gameWindow").BeginObject();
  out.Field("topMenu", window.TopMenuShown());
  out.Key("menu");
  const char* menu = window.WatchMenuName();
  // WatchMenuName gives an empty string, not a null pointer, when no menu is on the watch; the
  // dump writes that as null, and an open bag as "bag".
  if (*menu) {
    out.String(menu);
  } else {
    out.Null();
  }
  out.Field("state", GameUIStateName(window.state));
  out.EndObject();
}

bool InstallGameWindow(PartContext& context) {
  GameWindowOptions o;
  o.plain = context.plain;
  o.saves = context.saves;
  o.controls = context.controls;
  o.player = context.player;
  o.maps = context.maps;
  o.communityUrl = context.communityUrl;
  o.supportUrl = context.supportUrl;
  // The context's controller must be set by now, because it is dereferenced here.
  GameWindowUi ui = InstallGameWindowHooks(context.engine, *context.controller, o);
  context.gameWindow = &ui.window;
  context.settings = &ui.settings;
  ui.settings.applyMoveStateOnStart = context.applyMoveStateOnStart;
  // The dump captures this pointer by value, since ui is a local that ends with this function. The
  // window itself must live as long as the dump can be called.
  GameWindow* window = &ui.window;
  context.AddDump([window](engine::JsonWriter& w) { WriteGameWindowDump(*window, w); });
  return true;
}

}  // namespace game
