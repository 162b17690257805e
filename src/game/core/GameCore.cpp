#include "game/core/GameCore.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"

namespace game {

GameController& CreateGameCore(engine::Engine& engine) {
  engine::GameObject& root = engine.CreateObject("GameController");
  auto& controller = root.AddComponent<GameController>();
  engine::GameObject& faderObject = root.CreateChild("Fader");
  auto& fader = faderObject.AddComponent<Fader>();
  faderObject.SetActive(false);
  controller.fader = engine::Ref<Fader>(fader);
  return controller;
}

void SetUpNewGameCore(GameController& controller, std::optional<GameTime> time,
                      std::optional<int> day) {
  GameClock& clock = controller.clock;
  clock.currGameDay = day.value_or(1);
  clock.currGameYears = 0;
  clock.gameTime = time.value_or(GameTime{6, 0});
  clock.firstTickOnStart = false;
  controller.gameStarted = true;
  controller.StartClock();
}

void SetClockTime(GameController& controller, GameTime time) {
  controller.clock.gameTime = time;
  controller.SetLightsForTimeOfDay();
  controller.SetAllTimeUI();
}

void SetClockDay(GameController& controller, int day) {
  controller.clock.currGameDay = day;
  controller.SetAllTimeUI();
}

std::optional<int> ParseDayText(std::string_view text, std::string& error) {
  int day = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || day < 1 ||
      day > GameClock::kDaysPerYear) {
    error = "day \"" + std::string(text) + "\" must be a whole number from 1 to 140";
    return std::nullopt;
  }
  return day;
}

void WriteCoreDump(const GameController& controller, engine::JsonWriter& out) {
  const GameClock& clock = controller.clock;
  out.Field("gameState", GameStateName(controller.state));
  out.Key("clock").BeginObject();
  out.Field("day", clock.currGameDay);
  out.Field("year", clock.currGameYears);
  out.Field("hour", clock.gameTime.x);
  out.Field("minute", clock.gameTime.y);
  out.Field("season", SeasonName(clock.GetCurrSeason()));
  out.Field("weekday", WeekdayName(clock.Weekday()));
  out.Field("timeOfDay", TimeOfDayName(clock.GetTimeOfDay()));
  out.EndObject();
  out.Field("light", controller.engine().render().globalLightIntensity);
}

}  // namespace game
