#pragma once

#include <string>
#include <vector>

#include "game/core/MatEffect.h"
#include "game/zephlets/Condition.h"
#include "game/zephlets/Stat.h"
#include "game/zephlets/ZephletType.h"

namespace engine {
class Random;
}

namespace game {

// Special moves use the special statistics; Status moves deal no damage.
enum class MoveCategory { Physical = 0, Special = 1, Status = 2, Map = 3 };
enum class MoveTarget { Foe = 0, Self = 1 };
enum class TotalTargets { One = 0, Adjacent = 1, All = 2 };  // data only

// Stages to add to one stat (negative lowers); an HP boost heals or hurts in whole hundreds
// of percent of the current HP.
struct StatBoost {
  Stat stat = Stat::Attack;
  int boost = 0;
};

struct MoveEffects {
  std::vector<StatBoost> boosts;
  ConditionID status = ConditionID::none;
  ConditionID volatileStatus = ConditionID::none;
  ConditionID weather = ConditionID::none;
  ConditionID statusDecider = ConditionID::none;  // 1.5x damage against this condition
};

// Applied with this chance after a damaging hit.
struct SecondaryEffects : MoveEffects {
  int chance = 0;
  MoveTarget target = MoveTarget::Foe;
};

// How many hits: (0, 0) once, (x, 0) exactly x, else x to y.
struct HitRange {
  int x = 0;
  int y = 0;
};

// One move as content describes it; shared by every monster that knows it.
class MoveBase {
 public:
  std::string moveName;
  int moveID = 0;  // index in its database list
  std::string description;
  ZephletType type = ZephletType::None;
  int power = 0;
  int accuracy = 100;
  bool alwaysHits = false;
  int pp = 1;
  int priority = 0;
  MoveCategory category = MoveCategory::Physical;
  MoveEffects effects;
  std::vector<SecondaryEffects> secondaries;
  MoveTarget target = MoveTarget::Foe;
  TotalTargets totalTargets = TotalTargets::One;
  HitRange hitRange;
  std::string moveAnim;  // animation object name; empty = none
  MatEffect effectType = MatEffect::None;
  bool moveTowardsTarget = true;
  std::string sound;

  int GetHitTimes(engine::Random& random) const;
};

}  // namespace game
