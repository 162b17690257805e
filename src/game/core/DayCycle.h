#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class UiText;
}

namespace game {

class GameController;

// The day cycle beside the controller's GameClock: starts the clock sequence, ticks it every
// 9.6 s of scaled time, fires the fixed-time events (sounds, lights, music, the farm's sky,
// the shipping sale), writes the clock and date labels, and runs the new day with its
// next-day screen.
class DayCycle : public engine::Component {
 public:
  static constexpr int kRoosterSound = 0;
  static constexpr int kLampsOnSound = 7;

  // The clock and date labels as last written, and the widgets showing them.
  std::string timeText;
  std::string dateText;
  engine::Ref<engine::UiText> timeLabel;
  engine::Ref<engine::UiText> dateLabel;

  void Bind(GameController& controller) { controller_ = &controller; }

  // Starts SetTimeCo once per run.
  void StartClock();
  bool ClockRunning() const { return clockCo_.IsRunning(); }
  // A held clock does not tick (from getting into bed until waking, so a sleep over
  // midnight runs the new day once); on release the next tick is a full period away.
  void HoldClock(bool held) { clockHeld_ = held; }
  bool ClockHeld() const { return clockHeld_; }
  void Tick();
  void CheckTimeOfDay();
  void SetLightsForTimeOfDay();
  void SetGlobalLightForTime();
  engine::Co SetNewDay(bool startNextDayFade);
  void SetAllTimeUI();

 private:
  struct FixedTimeEvent {
    int hour;
    int minute;
    void (DayCycle::*run)();
  };
  static const FixedTimeEvent kFixedTimeEvents[];

  engine::Co SetTimeCo();
  engine::Co NextDayScreenCo();
  void Morning();
  void MorningLights();
  void DayTheme();
  void ShippingSale();
  void Dusk();
  void LampsOn();

  GameController& gc() const { return *controller_; }

  GameController* controller_ = nullptr;
  engine::SeqHandle clockCo_;
  bool clockHeld_ = false;
};

}  // namespace game
