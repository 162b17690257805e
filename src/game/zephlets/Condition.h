#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace game {

class Zephlet;
class Move;

// Keys of the condition table; the numbers are written in monster records.
enum class ConditionID {
  none = 0,
  psn = 1,
  brn = 2,
  slp = 3,
  par = 4,
  frz = 5,
  con = 6,
  debuff = 7,
  refresh = 8,
  sunny = 9,
  rain = 10,
  sandstorm = 11,
  snow = 12,
};

constexpr int ConditionIDCount = 13;

std::string_view ConditionIDName(ConditionID id);
std::optional<ConditionID> ParseConditionID(std::string_view name);

// One status effect or weather: its texts and the hooks the monster and the battle call.
// A hook that is not set does nothing; an unset before-turn hook lets the monster act.
class Condition {
 public:
  ConditionID Id = ConditionID::none;
  std::string Name;
  std::string Description;
  std::string StartMessage;
  std::string EffectMessage;  // weather only, shown at every turn end

  // A weather starts with no monster.
  std::function<void(Zephlet*, engine::Random&)> OnStart;
  std::function<bool(Zephlet&, engine::Random&)> OnBeforeTurn;
  std::function<void(Zephlet&)> OnAfterTurn;
  std::function<void(Zephlet&)> OnWeather;
  std::function<float(const Zephlet& defender, const Zephlet& attacker, const Move& move)>
      OnDamageModify;
};

}  // namespace game
