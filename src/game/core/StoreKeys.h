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
  static constexpr const char* kNpcData = "NPCData";
  static constexpr const char* kQuests = "Quests";
  static constexpr const char* kStoryProgress = "StoryProgress";
  static constexpr const char* kInventory = "Inventory";
  static constexpr const char* kShippingChest = "ShippingChest";
  static constexpr const char* kChests = "Chests";
  static constexpr const char* kHotBar = "HotBar";
  static constexpr const char* kCutScenes = "CutScenes";
  static constexpr const char* kRecipes = "Recipes";
  static constexpr const char* kMoney = "Money";
  static constexpr const char* kEnergy = "Energy";
  static constexpr const char* kLifeSkills = "LifeSkills";
  static constexpr const char* kMonDrops = "MonDrops";
  static constexpr const char* kCrops = "Crops";
  static constexpr const char* kBreakables = "Breakables";
  static constexpr const char* kBuildables = "Buildables";
  static constexpr const char* kCurrMons = "CurrMons";
  static constexpr const char* kStorageMons = "StorageMons";
  static constexpr const char* kNickname = "Nickname";
  static constexpr const char* kGender = "Gender";
  static constexpr const char* kDemo = "Demo";
  // The save's manifest (its generation and the keys the pass wrote), and the prefix of the
  // previous save kept beside it.
  static constexpr const char* kSaveManifest = "SaveManifest";
  static constexpr const char* kBackupPrefix = "Backup/";

  // Plain store: the player's settings.
  static constexpr const char* kMoveState = "MoveState";  // 0 grid, 1 free
  static constexpr const char* kTextSpeed = "TSpeed";
  static constexpr const char* kSound = "Sound";          // 0 on
  static constexpr const char* kMusic = "Music";          // dB of the "Music" group
  static constexpr const char* kSfx = "SFX";              // dB of the "SFX" group
  static constexpr const char* kBattleSpeed = "BSpeed";   // a float: battles run this much faster
  static constexpr const char* kColorType = "ColorType";  // the interface's colour scheme
  static constexpr const char* kAutoSwap = "AutoSwap";    // 1: tools work only from the hot bar
  static constexpr const char* kAskName = "AskName";      // the settings' checks: ticked at 0
  static constexpr const char* kFootSteps = "FootSteps";
  static constexpr const char* kSiren = "Siren";
  static constexpr const char* kOrdered = "Ordered";  // 1 once the support button was pressed
  static constexpr const char* kVersion = "Version";
  static constexpr const char* kOrient = "Orient";
};

}  // namespace game
