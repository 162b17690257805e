/*
 * Holds the arithmetic of battles and grass encounters and keeps no state between calls. Formulas
 * such as StagedAccuracy, Damage, CatchValue and EscapeOdds draw nothing; the methods that roll
 * take the generator as an argument. The number and order of draws therefore shape a seeded
 * battle, and moving or adding one changes what follows it.
 */
#include "game/battle/BattleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/Move.h"
#include "game/zephlets/TypeChart.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

constexpr int kMaxStage = 6;
constexpr float kCatchOutright = 255.f;
constexpr int kShakeChecks = 4;
// The end is excluded: draws run from 0 to 65534.
constexpr int kShakeDrawEnd = 65535;
constexpr int kEscapeModulo = 256;
constexpr int kGrassChance = 10;
constexpr int kSafeSteps = 4;

}  // namespace

// Drops the sign, so -2 and 2 give the same entry and 9 counts as 6. The caller must choose
// between multiplying and dividing.
float BattleRules::StageMultiplier(int stage) {
  const int magnitude = std::min(std::abs(std::clamp(stage, -kMaxStage, kMaxStage)), kMaxStage);
  return kStageMultipliers[static_cast<size_t>(magnitude)];
}

// Speed matters only at equal priority, and a full tie goes to the player.
bool BattleRules::EnemyActsFirst(int playerPriority, int playerSpeed, int enemyPriority,
                                 int enemySpeed) {
  if (enemyPriority != playerPriority) return enemyPriority > playerPriority;
  return enemySpeed > playerSpeed;
}

float BattleRules::StagedAccuracy(int accuracy, int accuracyStage, int evasionStage) {
  float x = static_cast<float>(accuracy);
  x = accuracyStage >= 1 ? x * StageMultiplier(accuracyStage) : x / StageMultiplier(accuracyStage);
  // Mirrors the line above, because raised evasion lowers the chance. With a table entry of 2,
  // accuracy 80 becomes 40 against raised evasion and 160 against lowered.
  x = evasionStage >= 1 ? x / StageMultiplier(evasionStage) : x * StageMultiplier(evasionStage);
  return x;
}

bool BattleRules::CheckIfMoveHits(const MoveBase& move, const Zephlet& source,
                                  const Zephlet& target, engine::Random& random) {
  if (move.alwaysHits) return true;
  const float x = StagedAccuracy(move.accuracy, source.GetStatBoost(Stat::Accuracy),
                                 target.GetStatBoost(Stat::Evasion));
  // Draws 1 to 100, so a staged accuracy of 100 or more cannot miss and one below 1 cannot hit.
  const int r = random.Range(1, 101);
  return x >= static_cast<float>(r);
}

float BattleRules::RollCritical(engine::Random& random) {
  return random.Value() * 100.f <= kCritChancePercent ? 2.f : 1.f;
}

int BattleRules::Damage(const DamageInput& in) {
  const float a = static_cast<float>(in.attack);
  const float d = static_cast<float>(std::max(in.defense, 1));
  const float levelPart = (2.f * static_cast<float>(in.level) + 10.f) / 250.f;
  // With the other factors at 1, level 20, power 50 and attack 60 against defense 30 give 2 * (0.2
  // * 50) + 2 = 22. A spread of 0.85 makes that 18.7, floored to 18.
  const float base = (a / d) * (levelPart * static_cast<float>(in.power)) + 2.f;
  const float damage =
      in.statusBonus * (in.weather * (in.critical * (in.effectiveness * in.spread))) * base;
  return static_cast<int>(std::floor(damage));
}

// Only computes the hit: both monsters are const, and no HP is taken off here.
HitDetails BattleRules::TakeDamage(const Move& move, const Zephlet& attacker,
                                   const Zephlet& defender, const Condition* weather,
                                   engine::Random& random) {
  const MoveBase& mb = move.Base();
  DamageInput in;
  // Drawn before the spread below; swapping the two would change the results of a seeded battle.
  in.critical = RollCritical(random);
  // The factors of both defender types multiply, so 2 and 0.5 cancel out to 1.
  in.effectiveness = TypeChart::GetEffectiveness(mb.type, defender.Base().type1) *
                     TypeChart::GetEffectiveness(mb.type, defender.Base().type2);
  if (weather && weather->OnDamageModify)
    in.weather = weather->OnDamageModify(defender, attacker, move);
  if (defender.Status() && mb.effects.statusDecider != ConditionID::none &&
      defender.Status()->Id == mb.effects.statusDecider)
    in.statusBonus = 1.5f;
  // Any category other than Special uses the Attack and Defense pair.
  const bool special = mb.category == MoveCategory::Special;
  in.attack = special ? attacker.SpAttack() : attacker.Attack();
  in.defense = special ? defender.SpDefense() : defender.Defense();
  in.spread = random.Range(0.85f, 1.0f);
  in.power = move.GetMovePower();
  in.level = attacker.Level();
  HitDetails details;
  details.Critical = in.critical;
  details.TypeEffectiveness = in.effectiveness;
  details.Damage = std::max(Damage(in), 0);
  return details;
}

std::string_view BattleRules::EffectivenessMessage(float typeEffect) {
  if (typeEffect > 1.f) return "It's super effective!";
  if (typeEffect < 1.f) return "Not very effective.";
  return "";
}

int BattleRules::ExpGain(int faintedLevel, int expYield, bool trainerBattle) {
  // Multiplied in 64 bits so a large level and yield cannot overflow. Level 10 with yield 62 gives
  // 630, or 90 after the division by 7 outside trainer battles.
  const int64_t product = int64_t{faintedLevel} * (int64_t{expYield} + 1);
  const float factor = trainerBattle ? kTrainerExpFactor : 1.f;
  return static_cast<int>(std::floor(factor * static_cast<float>(product) / 7.f));
}

float BattleRules::CatchValue(int catchRate, int maxHp, int hp, float ringModifier, float bonus) {
  // Lost HP raises the value up to almost threefold. Rate 45 with 100 max HP and both modifiers at
  // 1 gives 15 at full HP and 44.7 at 1 HP.
  const int64_t hpPart = int64_t{3} * maxHp - int64_t{2} * hp;
  const float rateTimesHp = static_cast<float>(int64_t{catchRate} * hpPart);
  return (ringModifier * rateTimesHp * bonus) / (3.f * static_cast<float>(std::max(maxHp, 1)));
}

int BattleRules::CatchShakes(int catchRate, int maxHp, int hp, float ringModifier, float bonus,
                             engine::Random& random) {
  const float a = CatchValue(catchRate, maxHp, hp, ringModifier, bonus);
  if (a >= kCatchOutright) return kShakeChecks;
  // Nothing can be caught at a rate of 0 (or less); no shake is drawn.
  if (a <= 0.f) return 0;
  // The fourth root spreads the chance over four checks, so passing all of them comes to about a /
  // 255. For a = 15, b is about 32275: each check passes at roughly 49%, all four at roughly 6%.
  const float b = 1048560.f / std::sqrt(std::sqrt(16711680.f / a));
  int shakes = 0;
  while (shakes < kShakeChecks) {
    if (static_cast<float>(random.Range(0, kShakeDrawEnd)) >= b) break;
    ++shakes;
  }
  return shakes;
}

int BattleRules::EscapeOdds(int playerSpeed, int enemySpeed, int attempts) {
  // Speeds 50 against 100 give 64 + 30 = 94 on the first attempt and 124 on the second. The floor
  // of 1 avoids a division by zero.
  const int64_t f = int64_t{playerSpeed} * 128 / std::max(enemySpeed, 1) + int64_t{30} * attempts;
  return static_cast<int>(f % kEscapeModulo);
}

bool BattleRules::TryEscape(int playerSpeed, int enemySpeed, int attempts, engine::Random& random) {
  // A faster player gets away without a draw. Equal speeds do roll: 128 + 30 = 158 on the first
  // attempt, which beats 158 of the 256 possible draws.
  if (enemySpeed < playerSpeed) return true;
  const int f = EscapeOdds(playerSpeed, enemySpeed, attempts);
  return f > random.Range(0, kEscapeModulo);
}

bool BattleRules::GrassStepEncounters(int stepsSinceBattle, engine::Random& random) {
  // Rolled even during the safe steps, so each call uses one draw. An encounter is first possible
  // at a count of 5.
  const int r = random.Range(1, 101);
  return r <= kGrassChance && stepsSinceBattle > kSafeSteps;
}

float BattleRules::RoundHalfToEven(float v) {
  return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

// Shortens the vector by one unit along its direction, then rounds: (0, 5) becomes (0, 4), and (3,
// 4) becomes (2.4, 3.2) and then (2, 3). A zero vector has no direction and returns zero before
// the division.
engine::Vec2 BattleRules::WalkUpOffset(engine::Vec2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len <= 0.f) return {};
  const engine::Vec2 w{v.x - v.x / len, v.y - v.y / len};
  return {RoundHalfToEven(w.x), RoundHalfToEven(w.y)};
}

}  // namespace game
