#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class PlainStore;
class UiImage;
class UiScrollView;
class UiSlider;
class UiText;
class UiToggle;
}  // namespace engine

namespace game {

class GameController;
class SaveLoad;

// The player's preferences, kept in the plain store (never in the save): colour scheme,
// volumes, sound, battle and text speed, grid or free movement and four checks; and the
// Save, Quit, pass-out and web page buttons. It opens on the watch and from the title.
class SettingsMenu : public engine::Component {
 public:
  static constexpr float kMinBattleSpeed = 1;
  static constexpr float kMaxBattleSpeed = 3;
  static constexpr int kMinTextSpeed = 60;  // the slider's "Normal Speed"
  static constexpr int kMaxTextSpeed = 150;
  static constexpr float kQuitWait = 2;  // real seconds between the last save and quitting

  engine::PlainStore* plain = nullptr;
  SaveLoad* saves = nullptr;
  std::string communityUrl;
  std::string supportUrl;

  engine::Ref<engine::GameObject> panel;  // shown while open
  // Save and pass out: only while a game is running (not from the title).
  std::vector<engine::Ref<engine::GameObject>> gameOnlyRows;
  engine::Ref<engine::GameObject> supportPanel;  // off the desktop, until "Ordered" is 1
  std::vector<engine::Ref<engine::UiImage>> UIColorImages;
  std::vector<engine::Color> colorTypes;
  std::vector<engine::Ref<engine::UiToggle>> colorChecks;
  engine::Ref<engine::UiScrollView> scroll;
  engine::Ref<engine::GameObject> pcControlsButton;
  std::array<engine::Ref<engine::UiToggle>, 2> moveTypeChecks;  // grid, free
  engine::Ref<engine::UiSlider> musicSlider;
  engine::Ref<engine::UiSlider> sfxSlider;
  engine::Ref<engine::UiSlider> bSpeedSlider;
  engine::Ref<engine::UiText> bSpeedText;
  engine::Ref<engine::UiSlider> textSpeedSlider;
  engine::Ref<engine::UiText> textSpeedText;
  engine::Ref<engine::UiText> soundText;  // the sound button's "Sound on" / "Sound off"
  engine::Ref<engine::UiToggle> askNameCheck;
  engine::Ref<engine::UiToggle> autoSwapToolCheck;
  engine::Ref<engine::UiToggle> footStepCheck;
  engine::Ref<engine::UiToggle> sirenSound;

  // Where the settings reach the rest of the game; unset they do nothing.
  std::function<void(float)> setSpeedMultiplier;  // the battle's: 1 / "BSpeed"
  std::function<void(int)> setLettersPerSecond;   // the dialogue's and the battle's boxes
  std::function<void(bool)> setGridMovement;      // the player's movement and on-screen pad
  std::function<void(bool)> setStepSounds;        // the player's footsteps heard
  std::function<void()> onBack;                   // the menu's Back button
  // From the title the menu answers Escape itself; on the watch the game window does.
  bool backOnEscape = false;
  // False when a tester's movement option stands in for the stored one.
  bool applyMoveStateOnStart = true;

  void Bind(GameController& controller) { controller_ = &controller; }

  void Update() override;

  void SetAllOnStart();
  void OpenSettingsMenu();
  void Close();
  bool IsOpen() const;

  void ChooseColorScheme(int type);
  void ToggleMoveState(bool isGridMove);
  void MusicSlider();
  void SFXSlider();
  void BattleSpeedSlider();
  void TextSpeedSlider();
  void SetSoundButton();
  void AskNickName();
  void AutoSwapTool();
  void FootStepSound();
  void SirenSound();
  void SaveButton();
  void QuitButton();
  void ForcePassOutButton();
  void CommunityButton();
  void SupportButton();

  // The battle speed as stored: one decimal, inside the slider's range.
  static float RoundBattleSpeed(float value);
  static std::string BattleSpeedText(float speed);
  static std::string TextSpeedText(int value);
  // "TSpeed" as letters per second; the setting may be anything, the rate never 0.
  static int LettersPerSecond(int textSpeed);

 private:
  void ShowStoredValues();
  void ShowChecks();
  void ShowMoveChecks(bool isGridMove);
  void ShowSound();
  void ShowSupportPanel();
  void ApplyStepSounds();
  void FlipSetting(const char* key);
  void ApplyVolume(const char* group, const char* key, const engine::UiSlider* slider);
  bool EscapePressed() const;
  engine::Co QuitCo();

  GameController* controller_ = nullptr;
  bool quitting_ = false;
};

}  // namespace game
