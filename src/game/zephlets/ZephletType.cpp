/*
 * Maps types to their names and back through one table. Its order must follow the enum numbers, so
 * "Fire" sits at index 2, and a new type needs its name here.
 */
#include "game/zephlets/ZephletType.h"

#include <array>

#include "game/core/EnumNames.h"

namespace game {

namespace {
constexpr std::array<std::string_view, ZephletTypeCount> kNames = {
    "None",   "Normal", "Fire",  "Water",    "Electric", "Nature", "Air",
    "Ground", "Poison", "Magic", "Physical", "Bug",      "Metal"};
}

std::string_view ZephletTypeName(ZephletType type) {
  return EnumName(kNames, type);
}

std::optional<ZephletType> ParseZephletType(std::string_view name) {
  return ParseEnumName<ZephletType>(kNames, name);
}

}  // namespace game
