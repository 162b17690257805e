/*
 * Keeps the plain store, the menu's widgets and the running game in step. SetAllOnStart pushes
 * stored values out through the hooks, OpenSettingsMenu reads them back into the widgets, and the
 * handlers store a change before passing it on or redrawing it. A missing store, widget or hook is
 * skipped, so the menu also works partly wired. On/off settings are stored inverted: 0, also the
 * default for a missing key, means on or ticked.
 */
#include "game/ui/SettingsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/core/GameController.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

// The false keeps the change silent. The check's own handler flips a stored key or picks a scheme,
// so an event raised from here would run it again.
void TickCheck(const engine::Ref<engine::UiToggle>& check, bool on) {
  if (engine::UiToggle* t = check.Get()) t->SetIsOn(on, false);
}

void ShowSliderValue(engine::UiSlider* slider, float value) {
  if (slider) slider->SetValue(value, false);
}

void SetLabel(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (engine::UiText* t = label.Get()) t->text = text;
}

}  // namespace

// NaN and infinity become the minimum. Otherwise 1.26 becomes 12.6, rounds to 13 and gives 1.3,
// while 3.4 is clamped to 3. The result is at least 1, so callers may divide by it.
float SettingsMenu::RoundBattleSpeed(float value) {
  if (!std::isfinite(value)) return kMinBattleSpeed;
  const float rounded = std::round(value * 10) / 10;
  return std::clamp(rounded, kMinBattleSpeed, kMaxBattleSpeed);
}

std::string SettingsMenu::BattleSpeedText(float speed) {
  // The exact comparison works because RoundBattleSpeed yields exactly 1 for anything that rounds
  // to it. A speed of 1.3 reads "1.30 times faster".
  if (speed == 1) return "Normal Speed";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f times faster", static_cast<double>(speed));
  return text;
}

// Names the setting itself, not the clamped rate: 60 reads "Normal Speed" and 90 reads "90 letters
// per Second".
std::string SettingsMenu::TextSpeedText(int value) {
  if (value == kMinTextSpeed) return "Normal Speed";
  return std::to_string(value) + " letters per Second";
}

int SettingsMenu::LettersPerSecond(int textSpeed) {
  return std::clamp(textSpeed, PlayerSettings::kMinLetters, PlayerSettings::kMaxLetters);
}

bool SettingsMenu::IsOpen() const {
  const engine::GameObject* p = panel.Get();
  return p && p->activeSelf();
}

void SettingsMenu::Update() {
  // The list follows the focus when keys move it (the ui system scrolls it), and is left
  // where the wheel or a drag put it otherwise.
  if (!IsOpen()) return;
  if (backOnEscape && EscapePressed() && onBack) onBack();
}

bool SettingsMenu::EscapePressed() const {
  const engine::InputAction* back = engine().input().FindAction(kBackAction);
  return back && back->WasPressedThisFrame();
}

// The game has set up its map: the stored settings reach the parts that use them.
void SettingsMenu::SetAllOnStart() {
  // Comes before the store test, so the screen stays on even without a store.
  engine().app().keepScreenOn = true;
  if (!plain) return;
  ChooseColorScheme(plain->GetInt(StoreKeys::kColorType, 0));
  // Has to come before Load, so that Load finds the key on a first run.
  if (!plain->Has(StoreKeys::kBattleSpeed)) plain->SetFloat(StoreKeys::kBattleSpeed, 1);
  const PlayerSettings s = PlayerSettings::Load(*plain);
  if (setSpeedMultiplier) setSpeedMultiplier(s.SpeedMultiplier());
  // ToggleMoveState also writes the store and the checks, so skipping it leaves the stored
  // movement as it was.
  if (applyMoveStateOnStart) ToggleMoveState(s.moveState == 0);
  if (setLettersPerSecond) setLettersPerSecond(LettersPerSecond(s.textSpeed));
  ApplyStepSounds();
  ShowSupportPanel();
}

void SettingsMenu::ShowSupportPanel() {
  const bool shown = engine().app().platformType() != engine::PlatformType::PC && plain &&
                     plain->GetInt(StoreKeys::kOrdered, 0) == 0;
  if (engine::GameObject* support = supportPanel.Get()) support->SetActive(shown);
}

void SettingsMenu::OpenSettingsMenu() {
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  // Each opening starts at the top of the list, wherever it was left last time.
  if (engine::UiScrollView* view = scroll.Get()) view->SetOffset({0, 0});
  ShowStoredValues();
  const bool inGame = saves && saves->gameStarted;
  for (const auto& row : gameOnlyRows)
    if (engine::GameObject* r = row.Get()) r->SetActive(inGame);
  ShowSupportPanel();
  if (engine::GameObject* pc = pcControlsButton.Get())
    pc->SetActive(engine().app().platformType() == engine::PlatformType::PC);
  if (engine::UiSlider* first = musicSlider.Get()) engine().ui().SetFocus(first);
}

void SettingsMenu::Close() {
  // A call while closed must not reach SetFocus, which would take the focus from whatever screen
  // has it. The test also proves the panel exists for the next line.
  if (!IsOpen()) return;
  panel->SetActive(false);
  engine().ui().SetFocus(nullptr);
}

void SettingsMenu::ShowStoredValues() {
  if (!plain) return;
  const PlayerSettings s = PlayerSettings::Load(*plain);
  const int scheme = plain->GetInt(StoreKeys::kColorType, 0);
  for (size_t i = 0; i < colorChecks.size(); ++i)
    TickCheck(colorChecks[i], static_cast<int>(i) == scheme);
  ShowSliderValue(musicSlider.Get(), s.music);
  ShowSliderValue(sfxSlider.Get(), s.sfx);
  // Rounded before showing, so the slider and its label agree even when the stored number has more
  // decimals.
  const float speed = RoundBattleSpeed(s.battleSpeed);
  ShowSliderValue(bSpeedSlider.Get(), speed);
  SetLabel(bSpeedText, BattleSpeedText(speed));
  ShowSound();
  engine::UiSlider* text = textSpeedSlider.Get();
  ShowSliderValue(text, static_cast<float>(s.textSpeed));
  // Reads the value back from the slider, so the label names the number the slider ended up with;
  // the stored one serves only when there is no slider.
  SetLabel(textSpeedText, TextSpeedText(text ? static_cast<int>(text->value()) : s.textSpeed));
  ShowChecks();
  ShowMoveChecks(s.moveState == 0);
}

// Uses the store without testing it; both callers return early when it is null.
void SettingsMenu::ShowChecks() {
  TickCheck(askNameCheck, plain->GetInt(StoreKeys::kAskName, 0) == 0);
  TickCheck(autoSwapToolCheck, plain->GetInt(StoreKeys::kAutoSwap, 0) == 0);
  TickCheck(footStepCheck, plain->GetInt(StoreKeys::kFootSteps, 0) == 0);
  TickCheck(sirenSound, plain->GetInt(StoreKeys::kSiren, 0) == 0);
}

void SettingsMenu::ShowMoveChecks(bool isGridMove) {
  TickCheck(moveTypeChecks[0], isGridMove);
  TickCheck(moveTypeChecks[1], !isGridMove);
}

void SettingsMenu::ShowSound() {
  const bool on = !plain || plain->GetInt(StoreKeys::kSound, 0) == 0;
  SetLabel(soundText, on ? "Sound on" : "Sound off");
}

// A stored scheme outside the list falls back to the first.
void SettingsMenu::ChooseColorScheme(int type) {
  if (colorTypes.empty()) return;
  if (type < 0 || type >= static_cast<int>(colorTypes.size())) type = 0;
  // Stores the corrected index, so with four colours a stored 7 is replaced by 0 for good.
  if (plain) plain->SetInt(StoreKeys::kColorType, type);
  for (const auto& image : UIColorImages)
    if (engine::UiImage* i = image.Get()) i->color = colorTypes[static_cast<size_t>(type)];
  // Sets every check, which makes them act as one choice: the old one clears, and clicking the
  // chosen one ticks it again.
  for (size_t i = 0; i < colorChecks.size(); ++i)
    TickCheck(colorChecks[i], static_cast<int>(i) == type);
}

void SettingsMenu::ToggleMoveState(bool isGridMove) {
  if (plain) plain->SetInt(StoreKeys::kMoveState, isGridMove ? 0 : 1);
  if (setGridMovement) setGridMovement(isGridMove);
  ShowMoveChecks(isGridMove);
}

// The slider already works in the mixer's units, so its value is clamped and used as it is.
// Without a slider neither the store nor the mixer is touched.
void SettingsMenu::ApplyVolume(const char* group, const char* key, const engine::UiSlider* slider) {
  if (!slider) return;
  const float dB = std::clamp(slider->value(), PlayerSettings::kSilence, PlayerSettings::kLoudest);
  if (plain) plain->SetFloat(key, dB);
  engine().audio().SetFloat(group, dB);
}

void SettingsMenu::MusicSlider() {
  ApplyVolume(engine::AudioSystem::kMusic, StoreKeys::kMusic, musicSlider.Get());
}

void SettingsMenu::SFXSlider() {
  ApplyVolume(engine::AudioSystem::kSfx, StoreKeys::kSfx, sfxSlider.Get());
}

void SettingsMenu::BattleSpeedSlider() {
  engine::UiSlider* slider = bSpeedSlider.Get();
  if (!slider) return;
  const float speed = RoundBattleSpeed(slider->value());
  if (plain) plain->SetFloat(StoreKeys::kBattleSpeed, speed);
  // The hook takes a duration factor, not a speed: twice as fast gives 0.5, and 2.5 gives 0.4.
  if (setSpeedMultiplier) setSpeedMultiplier(1 / speed);
  SetLabel(bSpeedText, BattleSpeedText(speed));
}

void SettingsMenu::TextSpeedSlider() {
  engine::UiSlider* slider = textSpeedSlider.Get();
  if (!slider) return;
  const int value = static_cast<int>(slider->value());
  if (plain) plain->SetInt(StoreKeys::kTextSpeed, value);
  // The store and the label keep the slider's value; only the rate handed to the game is clamped.
  if (setLettersPerSecond) setLettersPerSecond(LettersPerSecond(value));
  SetLabel(textSpeedText, TextSpeedText(value));
}

void SettingsMenu::SetSoundButton() {
  if (!plain) return;
  // The state after this press: a stored non-zero means the sound is off now and comes on.
  const bool nowOn = plain->GetInt(StoreKeys::kSound, 0) != 0;
  plain->SetInt(StoreKeys::kSound, nowOn ? 0 : 1);
  // Through the audio manager, so its own switch (what it plays, what the dump says) follows.
  if (controller_ && controller_->hooks.audio.toggleSound)
    controller_->hooks.audio.toggleSound(nowOn);
  else
    engine().audio().SetFloat(engine::AudioSystem::kMaster, nowOn ? 0 : PlayerSettings::kSilence);
  ShowSound();
}

// Each check flips its own key only, and shows ticked while that key is 0.
void SettingsMenu::FlipSetting(const char* key) {
  if (!plain) return;
  // Any non-zero value flips to 0. A key never stored reads as 0, so its first flip stores 1 and
  // clears the check.
  plain->SetInt(key, plain->GetInt(key, 0) == 0 ? 1 : 0);
  ShowChecks();
}

void SettingsMenu::AskNickName() {
  FlipSetting(StoreKeys::kAskName);
}

void SettingsMenu::AutoSwapTool() {
  FlipSetting(StoreKeys::kAutoSwap);
}

void SettingsMenu::FootStepSound() {
  FlipSetting(StoreKeys::kFootSteps);
  // Must follow the flip, because it reads the new value from the store.
  ApplyStepSounds();
}

// Ticked (0) means the footsteps are heard.
void SettingsMenu::ApplyStepSounds() {
  if (plain && setStepSounds) setStepSounds(plain->GetInt(StoreKeys::kFootSteps, 0) == 0);
}

void SettingsMenu::SirenSound() {
  FlipSetting(StoreKeys::kSiren);
}

void SettingsMenu::SaveButton() {
  // The message appears only when SaveAll reports success.
  if (!saves || !saves->SaveAll()) return;
  if (controller_) controller_->hooks.ui.localMessage("Game saved");
}

void SettingsMenu::QuitButton() {
  // The flag is not cleared again, so further presses during the wait start no second save and
  // quit.
  if (quitting_) return;
  quitting_ = true;
  StartCo(QuitCo());
}

engine::Co SettingsMenu::QuitCo() {
  if (saves) saves->SaveAll();
  co_await engine::WaitRealSeconds(kQuitWait);
  engine().app().Quit();
}

// Off the watch first: the pass-out takes the screen and ends in free roam.
void SettingsMenu::ForcePassOutButton() {
  if (!controller_) return;
  controller_->hooks.gameWindow.closeMenu();
  controller_->StartDeathCo();
}

void SettingsMenu::CommunityButton() {
  if (!communityUrl.empty()) engine().app().OpenUrl(communityUrl);
}

void SettingsMenu::SupportButton() {
  // Stored first, because ShowSupportPanel reads this key to decide that the note now goes. The
  // note goes even when no page address is set.
  if (plain) plain->SetInt(StoreKeys::kOrdered, 1);
  ShowSupportPanel();
  if (!supportUrl.empty()) engine().app().OpenUrl(supportUrl);
}

}  // namespace game
