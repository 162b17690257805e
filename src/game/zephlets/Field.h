#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/zephlets/Condition.h"

namespace engine {
class Random;
}

namespace game {

class Zephlet;

// The battle field: the weather of one battle. Made fresh for every battle (no weather).
class Field {
 public:
  static constexpr int WeatherMoveDuration = 5;

  const Condition* Weather = nullptr;
  std::optional<int> WeatherDuration;  // turn ends left; no value = no limit

  // Replaces any weather; the caller sets WeatherDuration.
  void SetWeather(ConditionID conditionID, engine::Random& random);
  // A weather move: the weather for five turn ends. Returns its start message.
  std::string_view StartWeatherFromMove(ConditionID conditionID, engine::Random& random);
  // Weather damage multiplier for a damaging move; 1 without weather.
  float DamageModifier(const Zephlet& defender, const Zephlet& attacker, const Move& move) const;
  // The end-of-turn weather step: the messages the battle shows, in order. The weather hook
  // runs on the player's monster and then, unless it fainted, on the opponent.
  std::vector<std::string> EndOfTurn(Zephlet& playerMon, Zephlet& enemyMon);
};

}  // namespace game
