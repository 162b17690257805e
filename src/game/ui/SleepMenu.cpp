/*
 * Runs a bed's sleep menu: the player picks how long to sleep, the labels follow the choice, and a
 * fade carries the game to the wake-up time. alarmTimeMins is the shared state: the slider and the
 * half-day buttons write it through SleepPlan, and the labels, the healing and the wake time are
 * worked out from it. SetUpSleepMenu opens the panel, then SleepButton or CloseSleepMenu ends the
 * visit, each as a sequence whose handle tells whether it still runs. Bind must come before all of
 * this, since the clock, the fader and the hooks are reached through the controller.
 */
#include "game/ui/SleepMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/DayCycle.h"
#include "game/core/EnergyRules.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/world/MapArea.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"

namespace game {

// SetSleepText draws an index with kHintCount as its bound. The compiler rejects a surplus line
// here, but a missing one would leave a null pointer to be appended to the fader's text.
const char* const SleepMenu::kHints[kHintCount] = {
    "Be sure to rest when you can\nYou could be ambushed passing out at night.",
    "Wild Zephlet levels are doubled at night...",
    "Be sure to bring food on any long trips!",
    "Set your spawn point at any safe bed",
    "Some NPCs react different depending on the time of day.",
    "Have you seen the fish that come out at dusk and dawn?!",
    "",
};

// Without a player the energy counts as full, so the bars still have a value to draw.
float SleepMenu::PlayerEnergy() const {
  const PlayerController* p = player.Get();
  return p ? p->energy : EnergyRules::kMax;
}

// Root and panel must both be active. The sleep sequences hide the panel before the root, so from
// then on the menu reads as closed although its root is still active.
bool SleepMenu::IsOpen() const {
  const engine::GameObject* root = menuRoot.Get();
  const engine::GameObject* panel = topMenu.Get();
  return root && root->activeSelf() && panel && panel->activeSelf();
}

int SleepMenu::Hours() const {
  const engine::UiSlider* s = alarmSlider.Get();
  return s ? static_cast<int>(s->value()) : 0;
}

std::string SleepMenu::AlarmText() const {
  if (!IsOpen()) return "";
  return SleepPlan::AlarmTimeText(alarmTimeMins);
}

std::string SleepMenu::EnergyText() const {
  if (!IsOpen()) return "";
  const int hours = SleepPlan::HoursUntil(alarmTimeMins, gc().clock.MinuteOfDay());
  return "+" + std::to_string(SleepPlan::Healed(hours)) + " energy";
}

// The old state is read before anything changes, so the move controls are switched only when the
// menu really opens or closes; a repeated call leaves them alone.
void SleepMenu::ShowMenu(bool shown) {
  const bool wasOpen = IsOpen();
  if (engine::GameObject* root = menuRoot.Get()) root->SetActive(shown);
  if (engine::GameObject* panel = topMenu.Get()) panel->SetActive(shown);
  if (shown != wasOpen) ShowMoveControls(!shown);
}

// Nobody walks out of bed with the d-pad: while the menu is open (and while the player still
// lies in bed) the move controls would only cover the panel. Getting up brings them back.
void SleepMenu::ShowMoveControls(bool on) {
  const PlayerController* p = player.Get();
  gc().SetMoveButtons(on && !(p && p->isLayingDown));
}

void SleepMenu::SetUpSleepMenu() {
  // Shown first because AlarmText and EnergyText return nothing while the menu is closed, and
  // SetClockTimes below would write empty labels.
  ShowMenu(true);
  if (engine::UiSlider* s = alarmSlider.Get()) {
    s->minValue = SleepPlan::kMinHours;
    s->maxValue = SleepPlan::kMaxHours;
    s->wholeNumbers = true;
    s->SetValue(s->minValue, false);
  }
  alarmTimeMins = SleepPlan::AlarmForHours(gc().clock.MinuteOfDay(), SleepPlan::kMinHours);
  SetClockTimes();
  // Opening and closing share one handle: stopping the old sequence keeps two of them from driving
  // the panel's height at once.
  if (openCo_.IsRunning()) StopCo(openCo_);
  openCo_ = StartCo(OpenCo());
  if (engine::UiButton* b = sleepButton.Get()) engine().ui().SetFocus(b);
}

// Moves the height in a straight line over kOpenTime, on unscaled time so the game's time scale
// does not matter. Opening to a height of 14, the panel stands at 7 after 0.125 s.
engine::Co SleepMenu::PanelHeightCo(float from, float to) {
  engine::UiRect* rect = sliderPanel.Get();
  if (!rect) co_return;
  engine::Ref<engine::UiRect> keep(*rect);
  float t = 0;
  while (t < kOpenTime) {
    const float k = std::min(t / kOpenTime, 1.f);
    keep->sizeDelta = {keep->sizeDelta.x, from + (to - from) * k};
    co_await engine::WaitFrame();
    // The rect can be destroyed while the sequence waits, so it is tested again after each frame.
    if (!keep) co_return;
    t += engine().time().unscaledDeltaTime;
  }
  // The last step overshoots kOpenTime and leaves the loop undrawn; this lands on the exact
  // height.
  keep->sizeDelta = {keep->sizeDelta.x, to};
}

// The back button waits for the panel to open, so a held key does not close it at once.
engine::Co SleepMenu::OpenCo() {
  if (engine::UiRect* r = sliderPanel.Get()) {
    // Zero means not measured yet. Only the first opening measures, because later ones may find
    // the panel shrunk by CloseCo or stopped halfway.
    if (panelHeight_ == 0) panelHeight_ = r->sizeDelta.y;
  }
  if (engine::UiButton* b = backButton.Get()) b->interactable = false;
  co_await PanelHeightCo(0, panelHeight_);
  if (engine::UiButton* b = backButton.Get()) b->interactable = true;
}

engine::Co SleepMenu::CloseCo() {
  if (engine::UiButton* b = backButton.Get()) b->interactable = false;
  co_await PanelHeightCo(panelHeight_, 0);
  ShowMenu(false);
  if (engine::UiButton* b = backButton.Get()) b->interactable = true;
  // Back leaves the bed too: nobody stays lying there waiting for the use key.
  if (PlayerController* p = player.Get(); p && p->isLayingDown) p->InteractButton();
}

void SleepMenu::SliderMoved() {
  alarmTimeMins = SleepPlan::AlarmForHours(gc().clock.MinuteOfDay(), Hours());
  SetClockTimes();
}

// The alarm comes from HalfDayAlarm, not from the slider; the slider is only moved to match, to 12
// or 24.
void SleepMenu::HalfDayButton(bool isHalfDay) {
  alarmTimeMins = SleepPlan::HalfDayAlarm(gc().clock.MinuteOfDay(), isHalfDay);
  if (engine::UiSlider* s = alarmSlider.Get()) s->SetValue(isHalfDay ? 12.f : 24.f, false);
  SetClockTimes();
}

// Hours are counted back from the alarm instead of read from the slider, so the labels promise the
// same hours StartSleepAtNight will use. The added bar is filled to the total after sleeping, not
// to the gain alone.
void SleepMenu::SetClockTimes() {
  const int hours = SleepPlan::HoursUntil(alarmTimeMins, gc().clock.MinuteOfDay());
  if (engine::UiText* t = alarmTimeText.Get()) t->text = AlarmText();
  if (engine::UiText* t = alarmDateText.Get())
    t->text = SleepPlan::AlarmDateText(gc().clock, alarmTimeMins);
  if (engine::UiText* t = hoursText.Get()) t->text = std::to_string(hours) + " h";
  if (engine::UiText* t = energyText.Get()) t->text = EnergyText();
  const float energy = PlayerEnergy();
  if (engine::UiImage* bar = energyBar.Get()) bar->fillAmount = EnergyRules::BarFraction(energy);
  if (engine::UiImage* bar = addedEnergyBar.Get())
    bar->fillAmount = SleepPlan::EnergyAfter(energy, hours) / EnergyRules::kMax;
}

void SleepMenu::SleepButton() {
  // A second press during the sleep would heal the player and set the clock again.
  if (sleepCo_.IsRunning()) return;
  sleepCo_ = StartCo(StartSleepAtNight(SleepPlan::WakeTime(alarmTimeMins)));
}

void SleepMenu::CloseSleepMenu() {
  if (sleepCo_.IsRunning()) return;
  if (openCo_.IsRunning()) StopCo(openCo_);
  openCo_ = StartCo(CloseCo());
}

// Has to run before the clock is moved, since the date is worked out from the current clock
// together with the alarm.
void SleepMenu::SetSleepText() {
  Fader* f = gc().fader.Get();
  if (!f) return;
  const int hint = engine().random().Range(0, kHintCount);
  f->SetFaderText(SleepPlan::AlarmDateText(gc().clock, alarmTimeMins) + "\n" +
                  SleepPlan::AlarmTimeText(alarmTimeMins) + "\n\n" + kHints[hint]);
}

// No player or no known area counts as safe, which rules out an ambush.
bool SleepMenu::CurrentMapIsSafe() const {
  const PlayerController* p = player.Get();
  const MapArea* area = p ? p->currentMapArea.Get() : nullptr;
  return !area || area->isSafeMap;
}

// Without a battle system there is nothing to fight: the night passes quietly.
void SleepMenu::StartAmbush() {
  const PlayerController* p = player.Get();
  MapArea* area = p ? p->currentMapArea.Get() : nullptr;
  if (!area || !gc().hooks.battle.startWildBattle) return;
  const WildPick pick = area->getRandomWildNightMon();
  if (!pick.species) return;
  gc().StartBattle(BattleTrigger::LongGrass, pick.species, pick.level);
}

engine::Co SleepMenu::StartSleepAtNight(GameTime sleepToTime) {
  GameController& c = gc();
  // The clock is held from getting into bed, so now is the time the menu was set from.
  const int hours = SleepPlan::HoursUntil(alarmTimeMins, c.clock.MinuteOfDay());
  // Decided before the first wait, while the clock still shows bedtime. The dice are rolled only
  // when an ambush is possible at all.
  const bool ambush = SleepPlan::AmbushPossible(c.GetTimeOfDay(), hours, CurrentMapIsSafe()) &&
                      engine().random().Range(0, 100) < SleepPlan::kAmbushPercent;
  const int healed = SleepPlan::Healed(hours);
  const bool tomorrow = SleepPlan::IsTomorrow(alarmTimeMins);
  if (PlayerController* p = player.Get()) p->isAsleep = true;
  c.ToggleUI(false);
  SetSleepText();
  engine().audio().PlayOneShot(kSleepSfx);
  co_await c.FadeCo(true);
  co_await engine::WaitRealSeconds(kFallAsleepSeconds);
  // The jump waits until the screen is dark, so the change of labels and lights is not seen.
  c.clock.gameTime = sleepToTime;
  // The new day begins in the dark, so the clock's labels wake on the date the screen shows.
  if (tomorrow) c.days().StartCo(c.days().SetNewDay(false));
  c.days().SetAllTimeUI();
  c.days().CheckTimeOfDay();
  c.days().SetLightsForTimeOfDay();
  if (PlayerController* p = player.Get()) {
    if (PlayerVitals* v = p->vitals()) v->ModifyEnergy(static_cast<float>(healed), true);
  }
  if (Fader* f = c.fader.Get()) f->SetFaderText("");
  // Hidden while still dark, or the fade back in would reveal the menu.
  if (engine::GameObject* panel = topMenu.Get()) panel->SetActive(false);
  co_await c.FadeCo(false);
  c.ToggleUI(true);
  c.days().HoldClock(false);
  ShowMenu(false);
  // Last, when the screen, the controls and the clock are back for the battle.
  if (ambush) StartAmbush();
}

// Leaves the clock alone: the date shown is the one it holds at the call.
engine::Co SleepMenu::NextDayFader() {
  GameController& c = gc();
  if (engine::GameObject* panel = topMenu.Get()) panel->SetActive(false);
  if (Fader* f = c.fader.Get()) f->SetFaderText(c.clock.DateString());
  co_await c.FadeCo(true);
  co_await engine::WaitRealSeconds(kNextDaySeconds);
  c.days().SetAllTimeUI();
  if (Fader* f = c.fader.Get()) f->SetFaderText("");
  co_await c.FadeCo(false);
  c.ToggleUI(true);
  ShowMenu(false);
}

// While the menu is closed both texts are empty, but hours still reports the slider's position.
void WriteSleepMenuDump(const SleepMenu& menu, engine::JsonWriter& out) {
  out.Key("sleepMenu").BeginObject();
  out.Field("open", menu.IsOpen());
  out.Field("hours", menu.Hours());
  out.Field("alarmText", menu.AlarmText());
  out.Field("energyText", menu.EnergyText());
  out.EndObject();
}

}  // namespace game
