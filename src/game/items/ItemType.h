#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/core/EnumNames.h"

namespace game {

// The kind of an item; None doubles as "no filter" in the bag menu.
enum class ItemType {
  Potion = 0,
  CIM = 1,
  Bait = 2,
  EVO = 3,
  TMs = 4,
  Fish = 5,
  Food = 6,
  Misc = 7,
  Seed = 8,
  Tool = 9,
  None = 10,
  Build = 11,
  Quest = 12,
};

inline constexpr std::array<std::string_view, 13> kItemTypeNames{
    "Potion", "CIM",  "Bait", "EVO",  "TMs",   "Fish", "Food",
    "Misc",   "Seed", "Tool", "None", "Build", "Quest"};

inline std::string_view ItemTypeName(ItemType t) {
  return EnumName(kItemTypeNames, t);
}

// The bag's filters: recovery items, catching cards, move discs with evolution items, and
// materials with seeds and fish.
enum class ItemCategory { Items = 0, CIMs = 1, Tms = 2, Misc = 3 };

enum class ToolType {
  Axe = 0,
  Hammer = 1,
  WateringCan = 2,
  Scythe = 3,
  Shovel = 4,
  FishingRod = 5
};

inline constexpr std::array<std::string_view, 6> kToolTypeNames{"Axe",    "Hammer", "WateringCan",
                                                                "Scythe", "Shovel", "FishingRod"};

enum class FishSize { small = 0, medium = 1, large = 2, XLarge = 3 };

inline constexpr std::array<std::string_view, 4> kFishSizeNames{"small", "medium", "large",
                                                                "XLarge"};

}  // namespace game
