/*
 * Drives the in-game watch: opening it, moving between its buttons and the pages that cover them,
 * and going back to the world. OpenMenu enters the controller's TopMenu mode and CloseMenu leaves
 * it, while topMenu's active flag tells whether the watch is up. Opening a page hides the buttons,
 * and leaving one leads to BackToTopMenu, which shows them again. When the whole watch closes,
 * closing_ keeps a page's own close from doing that. The window also sets the interact button's
 * picture and runs the opening tutorial that unlocks the top button.
 */
#include "game/ui/GameWindow.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/WatchZoom.h"
#include "game/world/Interactable.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// A part that is unset or gone is skipped, so callers need not check theirs.
void ShowWatchPart(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

// Busy shares the last return with values outside the enum, and having no default lets the
// compiler warn about a state that is not handled.
const char* GameUIStateName(GameUIState state) {
  switch (state) {
    case GameUIState::ItemSelect:
      return "ItemSelect";
    case GameUIState::PartySelect:
      return "PartySelect";
    case GameUIState::Busy:
      break;
  }
  return "Busy";
}

// The tutorial's end moves it to step 2, which shows the top button; a game saved past it
// shows the button at once.
void GameWindow::Open() {
  GenericWindow::Open();
  opened = true;
  ShowWatchPart(topButton, TopButtonAllowed());
  // Runs last, so a listener finds opened set and the top button already decided.
  if (onOpened) onOpened();
}

void GameWindow::OnFocus() {
  if (TopMenuShown()) GenericWindow::OnFocus();
}

// The watch's mode answers Back and Menu (Escape, the pad's Cancel or Start, the on-screen
// menu button) by going back one step: from a menu on the watch to its buttons, from the
// buttons to the world. The controller hands each press to the top mode once.
void GameWindow::OnModeActions(const ModeActions& pressed) {
  if (!controller_) return;
  // The bag key leaves for the world at once instead of going one step back. The bag's close
  // returns through BackToTopMenu, which sets menu_ to None, so CloseMenu does not close the bag a
  // second time.
  if (pressed.bag && controller_->hooks.gameWindow.isBagMenuVisible()) {
    controller_->hooks.gameWindow.closeInventory();
    CloseMenu();
  } else if ((pressed.back || pressed.menu) && TopMenuShown()) {
    HandleBack();
  }
}

// The handler keeps a plain pointer to the window, so it may be called only while the window
// lives.
ModeHandler GameWindow::ModeHandlerFor() {
  return [this](const ModeActions& pressed) { OnModeActions(pressed); };
}

void GameWindow::HandleBack() {
  switch (menu_) {
    case WatchMenu::None:
      // Under any state other than TopMenu the press does nothing here, so the watch is not closed
      // beneath another mode.
      if (controller_->state() == GameState::TopMenu) CloseMenu();
      break;
    case WatchMenu::Settings:
      BackToTopMenu();
      break;
    case WatchMenu::Party:
      // The party screen, once built, closes itself and comes back through BackToTopMenu.
      if (!controller_->hooks.party.openPartyScreen) BackToTopMenu();
      break;
    case WatchMenu::Bag:
      // The bag's own close comes back to the buttons, so BackToTopMenu is not called here as
      // well.
      controller_->hooks.gameWindow.closeInventory();
      break;
    case WatchMenu::Player:
      controller_->hooks.fishing.closePlayerInfo();
      break;
  }
}

void GameWindow::TopButton() {
  if (!controller_) return;
  // The button is a toggle: in FreeRoam it opens the watch, and with the watch up OpenMenu closes
  // it. In other states it is ignored.
  if (controller_->state() == GameState::FreeRoam || TopMenuShown()) OpenMenu();
}

void GameWindow::OpenBagButton() {
  if (controller_) controller_->hooks.gameWindow.openBagMenu(false);
}

bool GameWindow::TopMenuShown() const {
  const engine::GameObject* menu = topMenu.Get();
  return menu && menu->activeSelf();
}

const char* GameWindow::WatchMenuName() const {
  switch (menu_) {
    case WatchMenu::Party:
      return "party";
    case WatchMenu::Bag:
      return "bag";
    case WatchMenu::Settings:
      return "settings";
    case WatchMenu::Player:
      return "player";
    case WatchMenu::None:
      break;
  }
  return "";
}

void GameWindow::PlaySound(int index) {
  if (controller_) controller_->hooks.audio.playSound(index, false);
}

void GameWindow::ShowWatchButtons(bool on) {
  // The focused control is noted before the buttons go inactive, so that BackToTopMenu can return
  // the focus to the one that opened the page.
  if (!on)
    if (engine::UiSelectable* focused = engine().ui().Focused())
      opener_ = engine::Ref<engine::UiSelectable>(*focused);
  ShowWatchPart(topMenuButtons, on);
  for (const auto& part : withTheButtons) ShowWatchPart(part, on);
  const PlayerController* p = PlayerController::Instance;
  const bool farm = p && MapManager::IsFarmland(p->currMapID);
  // Build needs the buttons to be going on, a build menu to open and a player on a farmland map;
  // with no player it stays hidden.
  const bool build = on && openBuildMenu && farm;
  if (buildButton) buildButton->SetActive(build);
  // Without Build the six rows sit half a row lower, centred on the face.
  constexpr float kNoBuildShift = 5.5f;
  if (engine::GameObject* buttons = topMenuButtons.Get())
    if (auto* rect = buttons->GetComponent<engine::UiRect>())
      rect->anchoredPosition = {0, build ? 0 : kNoBuildShift};
}

void GameWindow::OpenBuildMenu() {
  if (!openBuildMenu) return;
  // Leaves the watch's mode first, so the build menu does not start on top of it.
  CloseMenu();
  openBuildMenu();
}

void GameWindow::OpenMenu() {
  if (!controller_) return;
  if (TopMenuShown()) {
    // The page is closed while menu_ still names it, then the mode goes with whatever lies above
    // it, and the watch itself is hidden last.
    HideWatchMenus();
    controller_->LeaveModeAndAbove(this);
    ToggleTopMenu(false);
    return;
  }
  controller_->EnterMode(GameState::TopMenu, this, ModeHandlerFor());
  controller_->SetMoveButtons(false);
  ToggleTopMenu(true);
  ShowWatchButtons(true);
  // CloseMenu does not undo a page's zoom, so the scale is put back to 1 here, at once and without
  // a glide.
  SetWatchScale(1);
  // Has to come after topMenu is shown, because OnFocus does nothing while it is inactive.
  OnFocus();
}

void GameWindow::CloseMenu() {
  if (!controller_) return;
  HideWatchMenus();
  ShowWatchPart(topMenu, false);
  ShowWatchPart(watchFront, false);
  controller_->LeaveModeAndAbove(this);
  PlaySound(kWatchClosedSound);
}

void GameWindow::ToggleTopMenu(bool turnOn) {
  ShowWatchPart(topMenu, turnOn);
  ShowWatchPart(watchFront, turnOn);
  if (!turnOn) {
    menu_ = WatchMenu::None;
    if (controller_) controller_->ToggleUI(true);
    PlaySound(kWatchClosedSound);
  } else {
    PlaySound(kWatchOpenedSound);
  }
}

// Unlike ToggleTopMenu, this switches the buttons too and zooms when turning on. It does not call
// ToggleUI, and neither of the two enters or leaves a mode.
void GameWindow::ToggleWatchUI(bool turnOn) {
  ShowWatchPart(topMenu, turnOn);
  ShowWatchPart(watchFront, turnOn);
  ShowWatchButtons(turnOn);
  if (turnOn) {
    PlaySound(kWatchOpenedSound);
    ScaleWatch(true);
  } else {
    menu_ = WatchMenu::None;
    PlaySound(kWatchClosedSound);
  }
}

// A closing bag comes back here; while the whole watch closes, it must not reopen it.
void GameWindow::BackToTopMenu() {
  if (closing_ || !controller_) return;
  if (SettingsMenu* s = settingsMenu.Get()) s->Close();
  menu_ = WatchMenu::None;
  controller_->hooks.ui.showActionButtons(true);
  ScaleWatch(false);
  ToggleTopMenu(true);
  ShowWatchButtons(true);
  // The mode is entered again only if the window no longer holds one, since coming back from a
  // page usually finds it still there.
  if (!controller_->modes().Holds(this))
    controller_->EnterMode(GameState::TopMenu, this, ModeHandlerFor());
  PlaySound(kWatchClosedSound);
  OnFocus();
  // Comes after OnFocus so that the remembered button has the last word; one that is hidden now is
  // passed over.
  if (engine::UiSelectable* back = opener_.Get())
    if (back->gameObject().ActiveInHierarchy()) engine().ui().SetFocus(back);
}

// The bag closes through its own close, which would come back to the watch's buttons.
void GameWindow::HideWatchMenus() {
  if (SettingsMenu* s = settingsMenu.Get()) s->Close();
  if (menu_ == WatchMenu::Bag && controller_) {
    // Without the flag, BackToTopMenu would show the buttons and could enter the mode again in the
    // middle of closing.
    closing_ = true;
    controller_->hooks.gameWindow.closeInventory();
    closing_ = false;
  }
  if (menu_ == WatchMenu::Player && controller_) {
    closing_ = true;
    controller_->hooks.fishing.closePlayerInfo();
    closing_ = false;
  }
  menu_ = WatchMenu::None;
}

float GameWindow::WatchZoomNow() const {
  const engine::Vec2 screen = engine().ui().screenSize();
  // A height of 0 counts as a square screen, which avoids dividing by it; 320 by 180 gives about
  // 1.78.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  return WatchZoom::For(engine().app().platformType(), aspect);
}

void GameWindow::ScaleWatch(bool zoomOut) {
  // True glides to the platform's zoom for a page and false back to 1. Front and back share the
  // target so they stay aligned.
  const float to = zoomOut ? WatchZoomNow() : 1;
  for (const auto* image : {&watchFront, &watchBack})
    if (engine::GameObject* o = image->Get()) engine().tweens().Scale(*o, to, kZoomTime);
}

void GameWindow::SetWatchScale(float scale) {
  for (const auto* image : {&watchFront, &watchBack})
    if (engine::GameObject* o = image->Get()) o->localScale = engine::Vec2{scale, scale};
}

void GameWindow::OpenBagMenu(bool openFromBattle) {
  if (!controller_) return;
  PlaySound(kMenuOpenedSound);
  // From a battle only the sound is played; the watch, state and menu_ are left alone.
  if (openFromBattle) return;
  state = GameUIState::ItemSelect;
  menu_ = WatchMenu::Bag;
  // The bag's panel takes the face where they stand; they do nothing in a menu anyway.
  controller_->hooks.ui.showActionButtons(false);
  ShowWatchButtons(false);
  ScaleWatch(true);
}

void GameWindow::OpenMonMenu() {
  if (!controller_) return;
  PlaySound(kMenuOpenedSound);
  state = GameUIState::PartySelect;
  menu_ = WatchMenu::Party;
  controller_->hooks.ui.showActionButtons(false);
  controller_->hooks.party.openPartyScreen();
  ShowWatchButtons(false);
  ScaleWatch(true);
}

// Shows the watch with its buttons hidden but sets neither menu_ nor a mode, so both stay as the
// caller has them.
void GameWindow::OpenWatchNoFrontMenu() {
  PlaySound(kMenuOpenedSound);
  ToggleTopMenu(true);
  ShowWatchButtons(false);
  ScaleWatch(true);
}

void GameWindow::OpenSettingsMenu() {
  SettingsMenu* s = settingsMenu.Get();
  if (!s || !controller_) return;
  PlaySound(kMenuOpenedSound);
  menu_ = WatchMenu::Settings;
  controller_->hooks.ui.showActionButtons(false);
  ShowWatchButtons(false);
  engine::Ref<GameWindow> self(*this);
  s->onBack = [self] {
    if (self) self->BackToTopMenu();
  };
  // Escape already reaches the window through its mode and HandleBack, so the settings page must
  // not answer the same press too.
  s->backOnEscape = false;
  s->OpenSettingsMenu();
  ScaleWatch(true);
}

// The quests' page comes from their part; leaving it comes back to the watch's buttons.
void GameWindow::OpenQuestMenu() {
  if (!controller_) return;
  PlaySound(kMenuOpenedSound);
  ShowWatchButtons(false);
  engine::Ref<GameWindow> self(*this);
  // The page may be left after this window is gone, so the callback holds a Ref and checks it.
  controller_->hooks.quests.openQuestMenu([self] {
    if (self) self->BackToTopMenu();
  });
}

void GameWindow::OpenPlayerInfo() {
  // The hook is tested before anything changes; without a player page the buttons stay up instead
  // of giving way to an empty face.
  if (!controller_ || !controller_->hooks.fishing.openPlayerInfo) return;
  PlaySound(kMenuOpenedSound);
  menu_ = WatchMenu::Player;
  controller_->hooks.ui.showActionButtons(false);
  ShowWatchButtons(false);
  engine::Ref<GameWindow> self(*this);
  controller_->hooks.fishing.openPlayerInfo([self] {
    if (self) self->BackToTopMenu();
  });
  ScaleWatch(true);
}

void GameWindow::SetInteractHeldColor(bool isHeld) {
  engine::GameObject* button = interactButton.Get();
  if (auto* image = button ? button->GetComponent<engine::UiImage>() : nullptr)
    image->color = isHeld ? engine::palette::heldTint : engine::Color::White();
}

// Nothing while building (the button places pieces then). An object that is gone, or has
// no picture, leaves the icon as it was.
void GameWindow::SetInteractButton(engine::GameObject* obj) {
  if (controller_ && controller_->state() == GameState::Building) return;
  // The object is remembered, or cleared by null, even when the icon keeps its old picture.
  interactObj = obj ? engine::Ref<engine::GameObject>(*obj) : engine::Ref<engine::GameObject>();
  auto* target = obj ? obj->GetComponent<Interactable>() : nullptr;
  if (!target) return;
  const std::string img = target->InteractImg();
  if (!img.empty()) SetInteractImage(img);
}

void GameWindow::SetInteractImage(const std::string& sprite) {
  if (controller_ && controller_->state() == GameState::Building) return;
  if (engine::UiImage* icon = interactImage.Get()) icon->sprite = sprite;
}

// Without save data or in a demo the button does not wait for the tutorial. Otherwise the saved
// step decides: at 1 it is still hidden, at 2 it shows.
bool GameWindow::TopButtonAllowed() const {
  return !saves || saves->isDemo || saves->tutorial >= kTopButtonStep;
}

engine::Co GameWindow::Tutorials() {
  // Only step 0 goes on, so a game saved after the first cutscene does not play it again.
  if (!controller_ || controller_->hooks.saveLoad.getInt(StoreKeys::kTutorial) != 0) co_return;
  engine::Ref<GameWindow> self(*this);
  // A window that is gone counts as shown, which ends the wait and lets the check below leave. An
  // unset isMapShown also gives true, so the wait cannot hang on it.
  auto shown = [self] { return !self || self->isMapShown.CallOr(true); };
  co_await engine::WaitUntil(shown);
  co_await engine::WaitUntil(shown);
  if (!self) co_return;
  engine::Co cutscene = playFirstCutscene();
  co_await cutscene;
  // The cutscene can outlast the window, its saves or the controller, so each is checked again
  // before use.
  if (!self || !self->saves || !self->controller_) co_return;
  // The tutorial walked through the moves, then the watch's top button.
  self->saves->SetTutorial(1);
  self->controller_->SetMoveButtons(true);
  self->saves->SetTutorial(kTopButtonStep);
  self->controller_->hooks.gameWindow.showTopButton(true);
}

}  // namespace game
