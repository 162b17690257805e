#include "game/zephlets/Condition.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, ConditionIDCount> kNames = {
    "none",   "psn",     "brn",   "slp",  "par",       "frz", "con",
    "debuff", "refresh", "sunny", "rain", "sandstorm", "snow"};
}

std::string_view ConditionIDName(ConditionID id) {
  int i = static_cast<int>(id);
  return i >= 0 && i < ConditionIDCount ? kNames[i] : kNames[0];
}

std::optional<ConditionID> ParseConditionID(std::string_view name) {
  for (int i = 0; i < ConditionIDCount; ++i) {
    if (kNames[i] == name) return static_cast<ConditionID>(i);
  }
  return std::nullopt;
}

}  // namespace game
