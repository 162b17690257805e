/*
 * Builds the game core in a scene, drives its clock from outside and reports its state.
 * InstallCore is the entry: it has CreateGameCore make and wire the controller, publishes it in
 * the context, adds the save manager when both stores exist, and registers the dump. The clock
 * setters write the controller's shared clock first and then call its day cycle, which
 * CreateGameCore must already have attached.
 */
#include "game/core/GameCore.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/CoreSaveSections.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/PassOut.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveLoadHooks.h"
#include "game/core/UiLayers.h"

namespace game {

namespace {

// Top right; on a round watch face, whose corners are cut, top centre inside the circle.
// As wide as the longest date ("Wed, 35"), so a notice beside it stays clear.
engine::UiText& MakeLabel(engine::GameObject& parent, const char* name, float row, bool watch) {
  // Each label is 14 high, so rows 0 and 14 stack without overlap: offsets 4 and 18 normally, 22
  // and 36 on a watch.
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().Place(watch ? engine::Vec2{0.5f, 0} : engine::Vec2{1, 0},
                                              {56, 14},
                                              {watch ? 0.f : -4.f, row + (watch ? 22 : 4)});
  auto& label = object.AddComponent<engine::UiText>();
  label.fontSize = 12;
  label.color = engine::palette::labelText;
  label.outline = engine::palette::labelOutline;
  label.alignment = watch ? engine::TextAlign::Center : engine::TextAlign::Right;
  label.wrap = false;
  return label;
}

// The image and the Fader share one object and the text is its child, so switching that object off
// hides them all.
Fader& MakeFader(engine::Engine& engine) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "FaderCanvas", UiLayers::Order(UiLayer::Fader));
  engine::GameObject& object = canvas.CreateChild("Fader");
  object.AddComponent<engine::UiRect>().Stretch();
  auto& image = object.AddComponent<engine::UiImage>();
  image.color = engine::Color::Black();
  engine::GameObject& textObject = object.CreateChild("FaderText");
  textObject.AddComponent<engine::UiRect>().Stretch();
  auto& text = textObject.AddComponent<engine::UiText>();
  text.alignment = engine::TextAlign::Center;
  text.verticalAlignment = engine::TextVerticalAlign::Middle;
  auto& fader = object.AddComponent<Fader>();
  // The image starts as solid black, so it is made clear before it is hidden; otherwise the first
  // activation could flash a black screen.
  fader.SetAlpha(0);
  object.SetActive(false);
  return fader;
}

}  // namespace

GameController& CreateGameCore(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateObject("GameController");
  auto& controller = root.AddComponent<GameController>();
  auto& days = root.AddComponent<DayCycle>();
  auto& passOut = root.AddComponent<PassOut>();
  // The link goes both ways: the components get the controller here, and Attach gives it them,
  // which is what later calls to controller.days() rely on.
  days.Bind(controller);
  passOut.Bind(controller);
  controller.Attach(days, passOut);
  controller.fader = engine::Ref<Fader>(MakeFader(engine));
  engine::GameObject& clockCanvas =
      engine::uibuild::CanvasRoot(engine, "ClockCanvas", UiLayers::Order(UiLayer::Clock));
  const bool watch = engine.app().platformType() == engine::PlatformType::Watch;
  days.timeLabel = engine::Ref<engine::UiText>(MakeLabel(clockCanvas, "TimeText", 0, watch));
  days.dateLabel = engine::Ref<engine::UiText>(MakeLabel(clockCanvas, "DateText", 14, watch));
  Flows::Create(engine);
  return controller;
}

SaveLoad& CreateSaveLoad(GameController& controller, engine::SecureStore& secure,
                         engine::PlainStore& plain) {
  auto& saves = controller.gameObject().AddComponent<SaveLoad>();
  // The manager gets its controller and stores before the hooks and save sections are given a
  // reference to it.
  saves.Bind(controller, secure, plain);
  InstallSaveLoadHooks(controller.hooks.saveLoad, saves);
  InstallCoreSaveSections(saves, controller);
  return saves;
}

void SetUpNewGameCore(GameController& controller, std::optional<GameTime> time,
                      std::optional<int> day) {
  GameClock& clock = controller.clock;
  // The day is stored as given; keeping it within the year is up to the caller, for instance
  // through ParseDayText.
  clock.currGameDay = day.value_or(1);
  clock.currGameYears = 0;
  clock.gameTime = time.value_or(GameTime{6, 0});
  clock.firstTickOnStart = false;
  controller.gameStarted = true;
  // Comes last, so the clock starts from the values set above.
  controller.days().StartClock();
}

// The refresh calls take no time argument, so the new time has to be in the clock before they run.
void SetClockTime(GameController& controller, GameTime time) {
  controller.clock.gameTime = time;
  controller.days().SetLightsForTimeOfDay();
  controller.days().SetAllTimeUI();
}

// Only the labels are refreshed, since the hour, and with it the light, stays the same.
void SetClockDay(GameController& controller, int day) {
  controller.clock.currGameDay = day;
  controller.days().SetAllTimeUI();
}

std::optional<int> ParseDayText(std::string_view text, std::string& error) {
  int day = 0;
  // from_chars stops at the first character that doesn't fit: "12a" reads 12 but leaves end at
  // "a", so the end check refuses it. A leading space or plus sign fails outright, "-3" parses but
  // is below 1, and a number too big for int sets ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || day < 1 ||
      day > GameClock::kDaysPerYear) {
    // Written only on failure. The 140 is spelled out while the test uses kDaysPerYear, so the two
    // must change together.
    error = "day \"" + std::string(text) + "\" must be a whole number from 1 to 140";
    return std::nullopt;
  }
  return day;
}

namespace {

// What the clock's labels show now, as the player reads them.
void WriteClockLabels(const DayCycle& days, engine::JsonWriter& out) {
  // A label reference can be empty; the day cycle's own text then stands in.
  const engine::UiText* time = days.timeLabel.Get();
  const engine::UiText* date = days.dateLabel.Get();
  out.Field("timeLabel", time ? time->text : days.timeText);
  out.Field("dateLabel", date ? date->text : days.dateText);
}

}  // namespace

void WriteCoreDump(const GameController& controller, engine::JsonWriter& out) {
  const GameClock& clock = controller.clock;
  out.Field("gameState", GameStateName(controller.state()));
  out.Key("clock").BeginObject();
  out.Field("day", clock.currGameDay);
  out.Field("year", clock.currGameYears);
  out.Field("hour", clock.gameTime.x);
  out.Field("minute", clock.gameTime.y);
  out.Field("season", SeasonName(clock.GetCurrSeason()));
  out.Field("weekday", WeekdayName(clock.Weekday()));
  out.Field("timeOfDay", TimeOfDayName(clock.GetTimeOfDay()));
  // Called before EndObject so that both label texts land inside "clock".
  WriteClockLabels(controller.days(), out);
  out.EndObject();
  out.Field("light", controller.engine().render().globalLightIntensity);
}

bool InstallCore(PartContext& context) {
  GameController& controller = CreateGameCore(context.engine);
  context.controller = &controller;
  // With either store absent, context.saves is left untouched and the save hooks stay unplugged.
  if (context.secure && context.plain)
    context.saves = &CreateSaveLoad(controller, *context.secure, *context.plain);
  // The dump keeps a reference to the controller, so the controller must outlive every call of it.
  context.AddDump([&controller](engine::JsonWriter& w) { WriteCoreDump(controller, w); });
  return true;
}

}  // namespace game
