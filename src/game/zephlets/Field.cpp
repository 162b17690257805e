/*
 * Runs the weather of one battle on top of the shared condition table. Weather points at a table
 * entry and is not owned, and null means no weather. A move starts it with a turn limit,
 * DamageModifier consults it for each hit, and EndOfTurn applies it and counts it down.
 */
#include "game/zephlets/Field.h"

#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/Zephlet.h"

namespace game {

void Field::SetWeather(ConditionID conditionID, engine::Random& random) {
  // An id without an entry, such as none, gives null and so clears the weather.
  Weather = ConditionsDB::Get(conditionID);
  if (Weather && Weather->OnStart) Weather->OnStart(nullptr, random);
}

std::string_view Field::StartWeatherFromMove(ConditionID conditionID, engine::Random& random) {
  SetWeather(conditionID, random);
  if (!Weather) {
    WeatherDuration.reset();
    return {};
  }
  WeatherDuration = WeatherMoveDuration;
  return Weather->StartMessage;
}

float Field::DamageModifier(const Zephlet& defender, const Zephlet& attacker,
                            const Move& move) const {
  if (!Weather || !Weather->OnDamageModify) return 1.f;
  return Weather->OnDamageModify(defender, attacker, move);
}

std::vector<std::string> Field::EndOfTurn(Zephlet& playerMon, Zephlet& enemyMon) {
  std::vector<std::string> shown;
  if (!Weather) return shown;
  shown.push_back(Weather->EffectMessage);
  if (Weather->OnWeather) {
    Weather->OnWeather(playerMon);
    if (playerMon.HP() > 0) Weather->OnWeather(enemyMon);
  }
  if (WeatherDuration) {
    // Counted after the effect, so a weather started at 5 still acts on its fifth turn end and
    // then stops.
    --*WeatherDuration;
    if (*WeatherDuration <= 0) {
      Weather = nullptr;
      WeatherDuration.reset();
      shown.push_back("Weather has changed back to normal");
    }
  }
  return shown;
}

}  // namespace game
