#pragma once

#include <map>
#include <string>

#include "game/zephlets/Condition.h"

namespace game {

// The condition table: built once on first use and never changed, each entry's Id equal
// to its key. There is no entry for none.
class ConditionsDB {
 public:
  static const std::map<ConditionID, Condition>& Conditions();
  static const Condition* Get(ConditionID id);  // null for none or an unknown id
  static bool IsWeather(ConditionID id);

  // MaxHP / 16 rounded to the nearest whole number, halves to even (not truncated like burn).
  static int SandstormDamage(int maxHp);

  // Catch-rate bonus of a persistent condition.
  static float GetStatusBonus(const Condition* condition);
  // "PSN", "BRN", ...; empty when there is none.
  static std::string GetStatusText(const Condition* status);
};

}  // namespace game
