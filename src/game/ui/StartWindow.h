#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/GenericWindow.h"

namespace engine {
class GameObject;
class UiInputField;
class UiSelectable;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ErrorWindow;
class SaveLoad;

// The title screen: the version, Continue (when a game is saved), New Game through the
// intro (a name and a hero), Settings, resetting the saved data (after a confirmation) and
// Quit. A save that cannot be read is shown in the
// error window, which offers the backup when there is one; it never becomes a new game.
class StartWindow : public GenericWindow {
 public:
  static constexpr int kPlaySound = 1;
  static constexpr int kHeroCount = 2;
  // The intro's name: at most this many characters; confirmed empty, the guest's name.
  static constexpr int kNameLimit = 10;
  static constexpr const char* kGuestName = "GuestPlayer";

  SaveLoad* saves = nullptr;
  engine::Ref<engine::UiText> versionText;
  engine::Ref<engine::GameObject> menu;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::UiSelectable> newGameButton;
  engine::Ref<engine::GameObject> intro;
  engine::Ref<engine::GameObject> decor;  // the logo and the pictures, hidden under the intro
  engine::Ref<engine::UiInputField> nameField;
  engine::Ref<engine::UiText> introMessage;
  engine::Ref<engine::UiText> heroText;
  engine::Ref<engine::UiImage> heroImage;  // the chosen hero's figure
  engine::Ref<ErrorWindow> errorWindow;
  engine::Ref<engine::GameObject> resetConfirm;  // "delete everything?" with Yes and No
  engine::Ref<engine::UiSelectable> resetNoButton;
  engine::Ref<engine::UiText> resetMessage;
  int heroChoice = 0;
  // The hero buttons answer only while the intro's panel is shown.
  bool canChoose = false;
  // The game window's first map and position, before the window opens.
  std::function<void()> openGame;
  std::function<void()> openSettings;
  std::function<void(int)> playSound;

  void Open() override;

  void PlayGameButton();  // Continue
  void StartGame();
  void StartIntro();  // New Game
  void ChooseHero(int hero);
  void ConfirmIntro();  // the intro's Start
  void BackToMenu();
  void StartDemo();
  void SettingsButton();
  // Destroys the save, so it only asks first; ConfirmReset does it.
  void ResetDataButton();
  void ConfirmReset();
  void CancelReset();
  // Every key of the plain store, which holds the secure store's too.
  void ClearAll();
  // The title's buttons again, after the settings menu.
  void ShowTitleMenu() { ShowMenu(); }
  void QuitButton();
  void LoadBackup();

  // "title" or "intro", for the state dump.
  std::string screen() const;

 private:
  void ShowMenu();
  void EnterGame();
  void LoadFailed(const std::string& message);
  bool shownOnce_ = false;
};

}  // namespace game
