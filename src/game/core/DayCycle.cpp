#include "game/core/DayCycle.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiText.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"

namespace game {

// The fixed-time events of each tick, one row per time of day.
const DayCycle::FixedTimeEvent DayCycle::kFixedTimeEvents[] = {
    {6, 0, &DayCycle::Morning},  {6, 30, &DayCycle::MorningLights},
    {8, 0, &DayCycle::DayTheme}, {19, 30, &DayCycle::ShippingSale},
    {21, 0, &DayCycle::Dusk},    {21, 30, &DayCycle::LampsOn},
};

void DayCycle::StartClock() {
  if (clockCo_.IsRunning()) return;
  clockCo_ = StartCo(SetTimeCo());
}

engine::Co DayCycle::SetTimeCo() {
  auto hasMapArea = [this] { return gc().hooks.world.hasCurrentMapArea.CallOr(true); };
  co_await engine::WaitUntil(hasMapArea);
  SetLightsForTimeOfDay();
  gc().hooks.farm.setSkyDrop();
  GameClock& clock = gc().clock;
  while (true) {
    Tick();
    float timer = clock.timePerTick;
    while (true) {
      if (clockHeld_) timer = clock.timePerTick;
      if (timer < 0) break;
      if (clock.doesTimeBreak) {
        clock.doesTimeBreak = false;
        break;
      }
      co_await engine::WaitFrame();
      timer -= engine().time().deltaTime;
    }
  }
}

void DayCycle::Tick() {
  if (gc().clock.AdvanceTick()) StartCo(SetNewDay(true));
  CheckTimeOfDay();
  gc().hooks.sleep.checkTimeAndEnergy();
  SetAllTimeUI();
}

void DayCycle::CheckTimeOfDay() {
  gc().hooks.npcs.npcTransitions();
  // Every tick, so that dawn and dusk brighten and darken step by step.
  SetGlobalLightForTime();
  const GameTime now = gc().clock.gameTime;
  for (const FixedTimeEvent& e : kFixedTimeEvents) {
    if (e.hour == now.x && e.minute == now.y) (this->*e.run)();
  }
}

void DayCycle::Morning() {
  gc().hooks.audio.playSound(kRoosterSound, false);
  gc().hooks.farm.setSkyDrop();
}

void DayCycle::MorningLights() {
  SetLightsForTimeOfDay();
  gc().hooks.audio.playSound(kRoosterSound, false);
}

void DayCycle::DayTheme() {
  const GameTime now = gc().clock.gameTime;
  gc().hooks.audio.changeMainThemeByTime(now.x, now.y);
  gc().hooks.world.showPlayerLight(false);
  gc().hooks.farm.setSkyDrop();
}

void DayCycle::ShippingSale() {
  gc().hooks.trade.sellAllChestItems();
}

// The player's light object comes out; it shines from LampsOn.
void DayCycle::Dusk() {
  gc().hooks.world.showPlayerLight(true);
  gc().hooks.farm.setSkyDrop();
}

void DayCycle::LampsOn() {
  SetLightsForTimeOfDay();
  gc().hooks.audio.playSound(kLampsOnSound, false);
}

void DayCycle::SetLightsForTimeOfDay() {
  SetGlobalLightForTime();
  const bool lightsOn = gc().clock.LightsOn();
  // A game loaded or set at night shows the light the 21:00 tick would have shown.
  gc().hooks.world.showPlayerLight(gc().clock.PlayerLightShown());
  gc().hooks.world.enablePlayerLight(lightsOn);
  gc().hooks.world.setMapLights(lightsOn);
}

void DayCycle::SetGlobalLightForTime() {
  GameHooks& hooks = gc().hooks;
  // Indoor maps keep their own light.
  if (!hooks.world.currentMapUsesLighting.CallOr(true)) return;
  const GameClock& clock = gc().clock;
  if (clock.gameTime.x == 22 && clock.gameTime.y == 0) {
    hooks.audio.changeMainThemeByTime(clock.gameTime.x, clock.gameTime.y);
  }
  engine().render().globalLightIntensity = clock.GlobalLightIntensity();
}

void DayCycle::SetAllTimeUI() {
  const GameClock& clock = gc().clock;
  timeText = GameClock::GetTimeFormattedString(clock.MinuteOfDay());
  dateText = clock.DateString();
  if (engine::UiText* label = timeLabel.Get()) label->text = timeText;
  if (engine::UiText* label = dateLabel.Get()) label->text = dateText;
}

engine::Co DayCycle::SetNewDay(bool startNextDayFade) {
  gc().clock.AdvanceDay();
  if (startNextDayFade) {
    gc().ToggleUI(false);
    gc().hooks.sleep.showSleepMenu(true);
    if (gc().hooks.sleep.nextDayFader) {
      engine::Co screen = gc().hooks.sleep.nextDayFader();
      co_await screen;
    } else {
      co_await NextDayScreenCo();
    }
  }
  gc().hooks.world.resetAllLoadablesNewDay();
  gc().hooks.farm.dailyResetAllFarmObjects();
  gc().hooks.party.addFriendShipNewDay();
}

// The screen of a core without a sleep menu (the game's own is its NextDayFader).
engine::Co DayCycle::NextDayScreenCo() {
  // The new date on black, then back to the world, so the interface hidden for the screen
  // comes back.
  if (Fader* f = gc().fader.Get()) f->SetFaderText(gc().clock.DateString());
  co_await gc().FadeCo(true);
  co_await engine::WaitRealSeconds(3);
  SetAllTimeUI();
  if (Fader* f = gc().fader.Get()) f->SetFaderText("");
  co_await gc().FadeCo(false);
  gc().ToggleUI(true);
  gc().hooks.sleep.showSleepMenu(false);
}

}  // namespace game
