#include "game/zephlets/ZephletType.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, ZephletTypeCount> kNames = {
    "None",   "Normal", "Fire",  "Water",    "Electric", "Nature", "Air",
    "Ground", "Poison", "Magic", "Physical", "Bug",      "Metal"};
}

std::string_view ZephletTypeName(ZephletType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < ZephletTypeCount ? kNames[i] : kNames[0];
}

std::optional<ZephletType> ParseZephletType(std::string_view name) {
  for (int i = 0; i < ZephletTypeCount; ++i) {
    if (kNames[i] == name) return static_cast<ZephletType>(i);
  }
  return std::nullopt;
}

}  // namespace game
