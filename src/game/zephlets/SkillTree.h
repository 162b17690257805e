#pragma once

#include <string>
#include <vector>

#include "game/zephlets/Stat.h"
#include "game/zephlets/ZephletType.h"

namespace game {

enum class NodeType { Skill = 0, Stat = 1, Passive = 2 };
enum class PassiveSkill {
  IncreaseStats = 0,
  AlterStatus = 1,
  Immunity = 2,
  DecreaseDmg = 3,
  IncreaseDamage = 4,
  DecreaseDamageTaken = 5,
};
enum class AffectWho { You = 0, Adjecent = 1, All = 2 };
enum class UseCase { None = 0, HasStatus = 1 };
enum class MapMoveType { Cut, Dive, Douse, Fly, Gust, Ignite, RockSmash, Strength, Zap };

// One node of a tree. Which fields mean something depends on the kind: a stat node uses
// statType/statAmount, a passive node the passive fields, a map-move node mapMoveType.
// No rule applies node values yet; the info menu shows them.
struct TreeNode {
  enum class Kind { Stat, Passive, MapMove };
  Kind kind = Kind::Stat;
  std::string description;
  std::string image;
  Stat statType = Stat::Attack;
  int statAmount = 0;
  std::string skillName;
  PassiveSkill passiveSkill = PassiveSkill::IncreaseStats;
  AffectWho affectWho = AffectWho::You;
  UseCase useCase = UseCase::None;
  ZephletType elementType = ZephletType::None;
  Stat statToAffect = Stat::Attack;
  int passiveAmount = 0;
  bool isPerc = false;
  MapMoveType mapMoveType = MapMoveType::Cut;
};

// A tree of one element; mastery counter k of a monster belongs to its species' tree k.
class SkillTree {
 public:
  static constexpr int PointsPerNode = 30;

  int id = 0;
  std::string name;
  ZephletType treeType = ZephletType::None;
  std::vector<TreeNode> nodes;  // unlock order

  // Node k unlocks at 30 * (k + 1) mastery points.
  static bool IsNodeUnlocked(int nodeIndex, int mastery);
};

}  // namespace game
