#pragma once

#include <string>
#include <vector>

#include "game/zephlets/Stat.h"
#include "game/zephlets/ZephletType.h"

namespace game {

class MoveBase;
class SkillTree;
class ZephletBase;

// Levels are kept within this cap so that experience totals stay far inside 32 bits
// (wild levels are multiplied by 4 at night, so encounter tables stay at 37 or below).
constexpr int MaxLevel = 150;

struct LearnableMove {
  const MoveBase* moveBase = nullptr;
  int level = 1;
};

// Only Level and Item evolutions have a rule.
enum class EvolveType { Level = 0, Item = 1, Friendship = 2, Ranching = 3 };

struct Evolution {
  const ZephletBase* evolvesInto = nullptr;
  int requiredLevel = 0;
  std::string requiredItem;  // item name; items resolve it
  EvolveType evolveType = EvolveType::Level;
};

// One species: shared, read-only in play apart from monID and hasSeen.
class ZephletBase {
 public:
  static constexpr int MaxNumOfMoves = 4;
  // A monster's mastery counters; counter k belongs to skill tree k.
  static constexpr int MasteryCount = 3;

  std::string monName;
  int monID = 0;  // position in the species registry; the species key in records
  std::string description;
  // Art: the generators draw each species from its body plan and palettes.
  std::string bodyPlan;
  std::string palette;
  std::string rarePalette;
  std::string monDropItem;  // item name, empty when none
  std::vector<Evolution> evolutions;
  // Seen in a battle: the one field play writes through a shared, read-only species.
  mutable bool hasSeen = false;
  ZephletType type1 = ZephletType::Normal;
  ZephletType type2 = ZephletType::None;
  int maxHP = 1;
  int attack = 1;
  int defense = 1;
  int spAttack = 1;
  int spDefense = 1;
  int speed = 1;
  int expYield = 0;
  GrowthRate growthRate = GrowthRate::Medium;
  int catchRate = 255;
  std::vector<LearnableMove> learnableMoves;  // learnt in list order
  std::vector<const MoveBase*> learnableByItems;
  std::vector<const SkillTree*> skillTrees;  // tree k <-> mastery counter k
  std::vector<const ZephletBase*> evoGuide;

  int GetExpForLevel(int level) const { return ExpForLevel(growthRate, level); }
  // Total experience to be at a level; clamped to 32 bits instead of overflowing.
  static int ExpForLevel(GrowthRate rate, int level);
};

}  // namespace game
