/*
 * Turns condition ids into short text names and back through one shared table.
 */
#include "game/zephlets/Condition.h"

#include <array>

#include "game/core/EnumNames.h"

namespace game {

namespace {
// Order follows the enum's numbers: index 3 is slp. Change both together.
constexpr std::array<std::string_view, ConditionIDCount> kNames = {
    "none",   "psn",     "brn",   "slp",  "par",       "frz", "con",
    "debuff", "refresh", "sunny", "rain", "sandstorm", "snow"};
}

std::string_view ConditionIDName(ConditionID id) {
  return EnumName(kNames, id);
}

std::optional<ConditionID> ParseConditionID(std::string_view name) {
  return ParseEnumName<ConditionID>(kNames, name);
}

}  // namespace game
