#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/core/StoreKeys.h"

namespace game {

// One step of the save and load passes: a part's records, written and read together. The
// passes run the sections in these steps' order (0: not in that pass); a section whose part
// is not built yet is missing and named by SaveLoad::MissingSections.
struct SaveSectionRow {
  std::string_view name;
  int saveStep;
  int loadStep;
  std::array<const char*, 4> keys;  // the store keys it owns
};

// The key table, in save order.
inline constexpr SaveSectionRow kSaveSections[] = {
    // Read when the game window opens, not by the load pass.
    {"world.position", 1, 0, {StoreKeys::kPlayerPos}},
    {"world.loadables", 2, 13, {StoreKeys::kLoadables}},
    {"npcs", 3, 24, {StoreKeys::kNpcData}},
    {"quests", 4, 19, {StoreKeys::kQuests}},
    {"bag", 5, 16, {StoreKeys::kInventory, StoreKeys::kShippingChest}},
    {"chests", 7, 17, {StoreKeys::kChests}},
    {"hotBar", 8, 9, {StoreKeys::kHotBar}},
    {"cutscenes", 9, 14, {StoreKeys::kCutScenes}},
    {"recipes", 10, 15, {StoreKeys::kRecipes}},
    {"clock.days", 11, 5, {StoreKeys::kDaysPlayed, StoreKeys::kYearsPlayed}},
    {"clock.time", 13, 22, {StoreKeys::kCurrTime}},  // the clock starts after it
    {"world.map", 14, 0, {StoreKeys::kCurrMap}},
    {"money", 15, 2, {StoreKeys::kMoney}},
    {"energy", 16, 7, {StoreKeys::kEnergy}},
    {"skills", 17, 8, {StoreKeys::kLifeSkills}},
    {"farm",
     18,
     12,
     {StoreKeys::kMonDrops, StoreKeys::kCrops, StoreKeys::kBreakables, StoreKeys::kBuildables}},
    {"party", 19, 11, {StoreKeys::kCurrMons, StoreKeys::kStorageMons}},
    // The pack left by passing out, from the live pack, so it and the bag are one save.
    {"deathPack", 21, 21, {StoreKeys::kDeathPack, StoreKeys::kDeathPos}},
    {"storyProgress", 22, 25, {StoreKeys::kStoryProgress}},  // after the quests it follows
    {"tutorial", 0, 1, {StoreKeys::kTutorial}},
    {"profile", 0, 3, {StoreKeys::kPlayerName, StoreKeys::kGender}},
    {"nickname", 0, 10, {StoreKeys::kNickname}},
    {"hotBarItems", 0, 18, {}},  // the hot bar's items from the bag
    {"world.hero", 0, 20, {}},   // the hero's sprites from the chosen hero
};

// Written outside the passes (the intro, the tutorial, beds, the demonstration game) and
// carried into every save's manifest and backup.
inline constexpr const char* kCarriedSaveKeys[] = {
    StoreKeys::kPlayerName, StoreKeys::kGender,   StoreKeys::kTutorial, StoreKeys::kSpawnMap,
    StoreKeys::kSpawnPos,   StoreKeys::kNickname, StoreKeys::kDemo,
};

inline std::optional<SaveSectionRow> FindSaveSection(std::string_view name) {
  for (const SaveSectionRow& row : kSaveSections)
    if (row.name == name) return row;
  return std::nullopt;
}

}  // namespace game
