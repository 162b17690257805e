#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/core/GameClock.h"
#include "game/core/SleepPlan.h"

namespace engine {
class JsonWriter;
class UiButton;
class UiImage;
class UiRect;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class GameController;
class PlayerController;

// The menu a bed opens: a slider of hours to sleep, half-day and full-day buttons, the
// wake-up time and date, the energy now and after sleeping; sleeping fades out, restores
// the energy, moves the clock to the alarm (the new day when it lies tomorrow) and may end
// in an ambush. It also gives the screen shown when the player stays up past midnight.
class SleepMenu : public engine::Component {
 public:
  static constexpr const char* kSleepSfx = "sleep_jingle";
  static constexpr float kOpenTime = 0.25f;
  static constexpr float kFallAsleepSeconds = 4;
  static constexpr float kNextDaySeconds = 3;
  static constexpr int kHintCount = 7;
  static const char* const kHints[kHintCount];

  // The menu's object (shown with the menu) and its panel; the component's own object stays
  // shown so its sequences outlive the menu.
  engine::Ref<engine::GameObject> menuRoot;
  engine::Ref<engine::GameObject> topMenu;
  engine::Ref<engine::UiRect> sliderPanel;  // grows open, shrinks closed
  engine::Ref<engine::UiButton> backButton;
  engine::Ref<engine::UiButton> sleepButton;
  engine::Ref<engine::UiText> alarmDateText;
  engine::Ref<engine::UiText> alarmTimeText;
  engine::Ref<engine::UiText> hoursText;
  engine::Ref<engine::UiText> energyText;
  engine::Ref<engine::UiSlider> alarmSlider;
  engine::Ref<engine::UiImage> energyBar;
  engine::Ref<engine::UiImage> addedEnergyBar;
  engine::Ref<PlayerController> player;
  int alarmTimeMins = 0;
  float energyPerHour = SleepPlan::kEnergyPerHour;

  void Bind(GameController& controller) { controller_ = &controller; }

  void SetUpSleepMenu();
  void SliderMoved();
  void HalfDayButton(bool isHalfDay);
  void SleepButton();
  void CloseSleepMenu();
  void SetClockTimes();
  void SetSleepText();
  engine::Co StartSleepAtNight(GameTime sleepToTime);
  engine::Co NextDayFader();

  void ShowMenu(bool shown);
  bool IsOpen() const;
  bool IsSleeping() const { return sleepCo_.IsRunning(); }
  int Hours() const;
  std::string AlarmText() const;
  std::string EnergyText() const;

 private:
  float PlayerEnergy() const;
  bool CurrentMapIsSafe() const;
  void StartAmbush();
  void ShowMoveControls(bool on);
  engine::Co OpenCo();
  engine::Co CloseCo();
  engine::Co PanelHeightCo(float from, float to);
  GameController& gc() const { return *controller_; }

  GameController* controller_ = nullptr;
  engine::SeqHandle sleepCo_;
  engine::SeqHandle openCo_;
  float panelHeight_ = 0;
};

// sleepMenu {open, hours, alarmText, energyText} as a key of the object being written.
void WriteSleepMenuDump(const SleepMenu& menu, engine::JsonWriter& out);

}  // namespace game
