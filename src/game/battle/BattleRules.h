#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {
class Random;
}

namespace game {

class Condition;
class Move;
class MoveBase;
class Zephlet;

// What one damaging hit does; the battle applies Damage to the defender's HP.
struct HitDetails {
  bool Fainted = false;  // always false: fainting is read from HP
  float Critical = 1.f;
  float TypeEffectiveness = 1.f;
  int Damage = 0;
};

// The inputs of the damage formula once the draws are made.
struct DamageInput {
  int attack = 1;   // SpAttack for special moves
  int defense = 1;  // SpDefense for special moves
  int level = 1;
  int power = 0;
  float effectiveness = 1.f;
  float weather = 1.f;
  float statusBonus = 1.f;
  float critical = 1.f;
  float spread = 1.f;  // 0.85..1
};

// The battle's formulas as plain functions; every draw comes from the injected source.
class BattleRules {
 public:
  static constexpr std::array<float, 7> kStageMultipliers{1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
  static constexpr float kCritChancePercent = 6.25f;
  static constexpr float kTrainerExpFactor = 1.5f;

  // M[|stage|], stage clamped to -6..6.
  static float StageMultiplier(int stage);
  // Higher priority first; equal priority: strictly faster first; ties go to the player.
  static bool EnemyActsFirst(int playerPriority, int playerSpeed, int enemyPriority,
                             int enemySpeed);
  // The accuracy after the user's accuracy stage and the target's evasion stage.
  static float StagedAccuracy(int accuracy, int accuracyStage, int evasionStage);
  static bool CheckIfMoveHits(const MoveBase& move, const Zephlet& source, const Zephlet& target,
                              engine::Random& random);
  // 2 on a critical hit (6.25 %), else 1.
  static float RollCritical(engine::Random& random);
  static int Damage(const DamageInput& in);
  // Draws the critical and the spread and works out the hit; HP is left alone.
  static HitDetails TakeDamage(const Move& move, const Zephlet& attacker, const Zephlet& defender,
                               const Condition* weather, engine::Random& random);
  static std::string_view EffectivenessMessage(float typeEffect);
  static int ExpGain(int faintedLevel, int expYield, bool trainerBattle);
  // The catch value a; a >= 255 catches outright.
  static float CatchValue(int catchRate, int maxHp, int hp, float ringModifier, float bonus);
  // 0..4 shakes; 4 is a catch.
  static int CatchShakes(int catchRate, int maxHp, int hp, float ringModifier, float bonus,
                         engine::Random& random);
  // The odds value f of an escape attempt (its modulo 256 makes late attempts worse).
  static int EscapeOdds(int playerSpeed, int enemySpeed, int attempts);
  static bool TryEscape(int playerSpeed, int enemySpeed, int attempts, engine::Random& random);
  // A long-grass step may start a battle: 1..100, at most 10, after four safe steps.
  static bool GrassStepEncounters(int stepsSinceBattle, engine::Random& random);
  // Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
  static float RoundHalfToEven(float v);
  // A trainer's walk towards the player: one tile short of v, each component rounded.
  static engine::Vec2 WalkUpOffset(engine::Vec2 v);
};

}  // namespace game
