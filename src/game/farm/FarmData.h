#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/items/ItemType.h"

namespace game {

class ItemBase;
class ItemDatabase;
class ZephletBase;
class ZephletDatabase;

// One kind of crop: grown from seed through growingDays watered days, then harvested.
struct FarmPlant {
  int plantID = -1;  // index in the catalogue (the "Crops" record's plant id)
  std::string plantName;
  const ItemBase* seed = nullptr;
  const ItemBase* itemToDrop = nullptr;
  int dropsPerHarvest = 1;
  int growingDays = 1;
  int seedDays = 1;    // early stages drawn under the player
  std::string sprite;  // prefix of the stage frames "<sprite>_0".."<sprite>_4"

  // The last stage: a plot at it is ripe.
  int GetLifeTime() const { return growingDays; }
  std::string StageSprite(int stage) const;
};

enum class BreakableType { Rock = 0, Tree = 1, Grass = 2, Stump = 3, Bush = 4 };

struct ItemToGive {
  const ItemBase* item = nullptr;
  int minimum = 0;  // the draw is minimum <= n < maximum
  int maximum = 0;
};

// One breakable kind, by its index (saved in the "Breakables" record).
struct BreakableTemplate {
  int id = 0;
  std::string name;
  BreakableType type = BreakableType::Rock;
  std::string sprite;
  std::string crown;  // a tree's crown; "" for none
  int hitsToBreak = 1;
  ToolType toolNeeded = ToolType::Hammer;
  int toolLevelNeeded = 0;
  int idToChange = -1;  // the stump a felled tree becomes
  std::vector<ItemToGive> itemsToGive;
};

enum class ForageType { Pickup = 0, Bush = 1, Tree = 2 };

// A wild battle that picking a pick-up sometimes starts: a draw of 0..oneIn-1 that comes up 0.
struct ForageBattle {
  const ZephletBase* species = nullptr;  // none: never
  int oneIn = 0;
  int minLevel = 1;
  int maxLevel = 1;  // inclusive
};

// Something picked by hand on a map (a "ForageObject" names it by id).
struct ForageTemplate {
  int id = 0;
  std::string name;
  ForageType type = ForageType::Pickup;
  const ItemBase* item = nullptr;
  int amount = 1;
  int chanceToReset = 50;  // percent a day
  std::string sprite;
  std::string pickedSprite;  // a bush or tree once picked
  ForageBattle battle;
};

enum class BuildCategory { None = 0, Deco = 1, Fence = 2, Gate = 3, Chest = 4, Path = 5 };

// A neighbour set (sides 0 Up, 1 Down, 2 Left, 3 Right, sorted) and the picture for it; a gate
// also has its open picture.
struct RuleObject {
  std::vector<int> rules;
  std::string sprite;
  std::string openSprite;
};

// A placed piece's kind, named by its build item's "buildable".
struct BuildableTemplate {
  int id = 0;
  std::string name;
  BuildCategory category = BuildCategory::Deco;
  bool ground = false;  // a path: shares a cell with an object piece
  std::string sprite;
  std::vector<RuleObject> ruleObjects;
};

// content/data/farm.json: the crop catalogue, the breakable templates and the trough feed,
// every reference checked against the item database.
struct FarmData {
  std::vector<FarmPlant> plants;
  std::vector<BreakableTemplate> breakables;
  std::vector<ForageTemplate> forage;
  std::vector<BuildableTemplate> buildables;
  const ItemBase* troughFeed = nullptr;

  // Throws ContentError naming the file, the entry and the key. Without the species no forage
  // starts a battle.
  static FarmData Load(const std::string& path, const ItemDatabase& items,
                       const ZephletDatabase* species = nullptr);
  const FarmPlant* PlantForSeed(const ItemBase& seed) const;
  const FarmPlant* Plant(int id) const;
  const BreakableTemplate* Breakable(int id) const;
  const ForageTemplate* Forage(int id) const;
  const BuildableTemplate* BuildableNamed(std::string_view name) const;
};

}  // namespace game
