#pragma once

namespace game {

// Every key the game reads or writes in the stores. The texts are the saved format: never
// change one.
struct StoreKeys {
  // Secure store: the saved game.
  static constexpr const char* kCurrMap = "CurrMap";
  static constexpr const char* kPlayerPos = "PlayerPos";
  static constexpr const char* kSpawnMap = "SpawnMap";
  static constexpr const char* kSpawnPos = "SpawnPOS";
  static constexpr const char* kDeathPack = "DeathPack";
  static constexpr const char* kDeathPos = "DeathPOS";
  static constexpr const char* kTutorial = "Tutorial";
  static constexpr const char* kLoadables = "Loadables";
  static constexpr const char* kFavMon = "FavMon";
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kCurrTime = "CurrTime";
  static constexpr const char* kDaysPlayed = "DaysPlayed";
  static constexpr const char* kYearsPlayed = "YearsPlayed";
  static constexpr const char* kEnergy = "Energy";
  static constexpr const char* kInventory = "Inventory";  // the bag's slot record
  static constexpr const char* kShippingChest = "ShippingChest";
  static constexpr const char* kChests = "Chests";  // the built chests' record
  static constexpr const char* kHotBar = "HotBar";  // the selected hot-bar place

  // Plain store: the player's settings.
  static constexpr const char* kMoveState = "MoveState";  // 0 grid, 1 free
  static constexpr const char* kTextSpeed = "TSpeed";
  static constexpr const char* kSound = "Sound";         // 0 on
  static constexpr const char* kBattleSpeed = "BSpeed";  // a float: battles run this much faster
};

}  // namespace game
