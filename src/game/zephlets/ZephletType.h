#pragma once

#include <optional>
#include <string_view>

namespace game {

// The twelve elements; None is the second type of a single-typed species. The numbers are
// part of the save format.
enum class ZephletType {
  None = 0,
  Normal = 1,
  Fire = 2,
  Water = 3,
  Electric = 4,
  Nature = 5,
  Air = 6,
  Ground = 7,
  Poison = 8,
  Magic = 9,
  Physical = 10,
  Bug = 11,
  Metal = 12,
};

constexpr int ZephletTypeCount = 13;

std::string_view ZephletTypeName(ZephletType type);
std::optional<ZephletType> ParseZephletType(std::string_view name);

}  // namespace game
