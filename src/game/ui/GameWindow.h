#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Hook.h"
#include "game/core/ModeStack.h"
#include "game/ui/GenericWindow.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

class GameController;
class SaveLoad;
class SettingsMenu;

// Which watch menu was opened last.
enum class GameUIState { ItemSelect = 0, PartySelect = 1, Busy = 2 };

const char* GameUIStateName(GameUIState state);

// The in-game window: the top button, the wrist-watch top menu with its buttons and the
// menus that open on it, and the interact button's icon and colour. Its slot in the window
// manager hands the screen to the world when it opens.
class GameWindow : public GenericWindow {
 public:
  static constexpr int kMenuOpenedSound = 2;
  static constexpr int kWatchClosedSound = 3;
  static constexpr int kWatchOpenedSound = 5;
  static constexpr float kZoomTime = 0.5f;
  static constexpr int kTopButtonStep = 2;

  // The menu shown on the watch now.
  enum class WatchMenu { None, Party, Bag, Settings, Player };

  std::function<void()> onOpened;
  bool opened = false;

  engine::Ref<engine::GameObject> topButton;
  engine::Ref<engine::GameObject> topMenu;
  engine::Ref<engine::GameObject> watchFront;
  engine::Ref<engine::GameObject> watchBack;
  engine::Ref<engine::GameObject> topMenuButtons;
  // Shown on the face with the buttons only (the money): a page over the face hides them, or
  // they peek out under its edge.
  std::vector<engine::Ref<engine::GameObject>> withTheButtons;
  // The watch's Build button, shown on the farm maps once the farm sets openBuildMenu.
  engine::Ref<engine::GameObject> buildButton;
  std::function<void()> openBuildMenu;
  engine::Ref<SettingsMenu> settingsMenu;
  engine::Ref<engine::GameObject> interactButton;
  engine::Ref<engine::UiImage> interactImage;
  engine::Ref<engine::GameObject> interactObj;
  GameUIState state = GameUIState::ItemSelect;
  SaveLoad* saves = nullptr;
  // Whether the current map is shown (the tutorial waits for it); unset: yes.
  Hook<bool()> isMapShown;
  // The first global cutscene: the opening, then the tutorial.
  Hook<engine::Co()> playFirstCutscene;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("isMapShown", isMapShown);
    v("playFirstCutscene", playFirstCutscene);
  }

  void Bind(GameController& controller) { controller_ = &controller; }

  void Open() override;
  // The top button shows from the tutorial's second step on (at once in the demonstration
  // game and without a save).
  bool TopButtonAllowed() const;
  // Only while the watch is shown: a focused button on a hidden watch would take Space.
  void OnFocus() override;
  // While the watch is the top mode.
  void OnModeActions(const ModeActions& pressed);

  void OpenMenu();  // the top button and Escape: opens the watch, or closes it when shown
  // The desktop's top button: the watch opens from free roam and closes when shown.
  void TopButton();
  void CloseMenu();
  void ToggleTopMenu(bool turnOn);
  void ToggleWatchUI(bool turnOn);
  void BackToTopMenu();
  void ScaleWatch(bool zoomOut);
  void OpenBagMenu(bool openFromBattle);
  // The watch's bag button: the bag menu (through its hook), then the watch's part.
  void OpenBagButton();
  void OpenMonMenu();
  void OpenWatchNoFrontMenu();
  void OpenSettingsMenu();
  // The watch closes and the farm's build menu opens over the world.
  void OpenBuildMenu();
  void OpenQuestMenu();
  // The player information menu (its hook), which comes back to the watch's buttons.
  void OpenPlayerInfo();
  void SetInteractHeldColor(bool isHeld);
  void SetInteractButton(engine::GameObject* obj);
  void SetInteractImage(const std::string& sprite);
  engine::Co Tutorials();

  bool TopMenuShown() const;
  WatchMenu watchMenu() const { return menu_; }
  // "party", "bag", "settings", "player", or empty while the watch shows its buttons or is closed.
  const char* WatchMenuName() const;
  // The zoom of the watch's pictures when a menu is shown on it, for this platform and screen.
  float WatchZoomNow() const;

 private:
  void PlaySound(int index);
  void ShowWatchButtons(bool on);
  void HideWatchMenus();
  void SetWatchScale(float scale);
  ModeHandler ModeHandlerFor();
  void HandleBack();

  GameController* controller_ = nullptr;
  WatchMenu menu_ = WatchMenu::None;
  bool closing_ = false;
  // The watch's button that opened the page now shown: the focus comes back to it.
  engine::Ref<engine::UiSelectable> opener_;
};

}  // namespace game
