#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/zephlets/Condition.h"
#include "game/zephlets/Move.h"
#include "game/zephlets/ZephletBase.h"

namespace engine {
class Log;
class Random;
}  // namespace engine

namespace game {

// One monster: a species at a level with its own aptitudes, statistics, HP, moves and
// conditions. Owned by a party, storage, a trainer or a battle.
class Zephlet {
 public:
  static constexpr int MaxNumOfMoves = ZephletBase::MaxNumOfMoves;
  static constexpr int MaxFriendship = 500;
  static constexpr int MaxStage = 6;
  // Aptitude order in records and AddAptitudeStats: HP, Attack, Defense, SpAttack,
  // SpDefense, Speed.
  using Aptitudes = std::array<int, 6>;

  // A monster as a trainer list or giver sets it up: species and level only; Init before use.
  Zephlet(const ZephletBase& base, int level);
  // A monster born now: aptitudes and rare flag rolled, catch date stamped, then Init.
  static Zephlet CreateNew(const ZephletBase& base, int level, engine::Random& random,
                           std::string catchDate);
  // Made without the birth rules (rewards, given monsters): never rare, no catch date.
  static Zephlet Create(const ZephletBase& base, int level, engine::Random& random);

  const ZephletBase& Base() const { return *base_; }
  int Level() const { return level; }

  // Moves from the learnset, statistics, full HP, no conditions, 0 experience.
  void Init(engine::Random& random);

  // Statistics and experience.
  void CalculateStats(engine::Random& random);
  // CalculateStats for a monster whose aptitudes are already set (loaded, evolving).
  void RecalculateStats();
  int GetAptitudeByLevel(int apt) const;
  void CreateAddNewAptitudeStats(engine::Random& random);
  void AddAptitudeStats(const Aptitudes& aptStats);
  bool HasAptitudes() const { return aptitude_.has_value(); }
  int GetAptitude(Stat stat) const;  // HP, Attack..Speed; 0 before any are rolled
  bool CheckForLevelUp();
  int GetPower() const;

  int MaxHP() const { return maxHp_; }
  int GetStat(Stat stat) const;  // Attack..Speed
  int Attack() const { return GetStat(Stat::Attack); }
  int Defense() const { return GetStat(Stat::Defense); }
  int SpAttack() const { return GetStat(Stat::SpAttack); }
  int SpDefense() const { return GetStat(Stat::SpDefense); }
  int Speed() const { return GetStat(Stat::Speed); }

  // Battle stat stages, Attack..Evasion, each -6..6.
  int GetStatBoost(Stat stat) const;
  void ResetStatBoosts();
  void ApplyBoosts(const std::vector<StatBoost>& statBoosts);

  // HP.
  void DecreaseHP(int damage);
  void IncreaseHP(int amount);
  void Heal();

  // Conditions.
  void SetStatus(ConditionID id, engine::Random& random);
  void CureStatus();
  void SetVolatileStatus(ConditionID id, engine::Random& random);
  void CureVolatileStatus();
  bool OnBeforeMove(engine::Random& random);
  void OnAfterTurn();
  void OnBattleOver();

  // Moves.
  const LearnableMove* GetLearnableMoveAtCurrLevel() const;
  void LearnMove(const MoveBase& moveToLearn);
  bool HasMove(const MoveBase& moveToCheck) const;
  // A random move that still has PP, or null (logged) when none has: the caller then uses
  // the database's fallback move.
  Move* GetRandomMove(engine::Random& random, engine::Log& log);

  // Evolution.
  const Evolution* CheckForEvolution();
  const Evolution* CheckForEvolution(const std::string& item) const;
  bool CheckIfCanEvolveFromItem(const std::string& item) const;
  void Evolve(const Evolution& evolution);

  std::string GetNickName() const;
  void AddToFriendship(int amt);

  int level = 1;
  bool isRare = false;
  std::string catchDate;  // month/day/two-digit year, empty when not made as a newborn
  std::array<int, 3> masteries{};
  bool hasPet = false;
  float friendship = 0;
  bool didLevelLastBattle = false;
  int isInFarm = 0;
  int exp = 0;
  std::string nickname;  // empty when none

  int HP = 0;
  std::vector<Move> Moves;
  std::optional<Move> CurrentMove;
  std::deque<std::string> StatusChanges;
  const Condition* Status = nullptr;
  int StatusTime = 0;
  const Condition* VolatileStatus = nullptr;
  int VolatileStatusTime = 0;
  bool HpChanged = false;

  engine::Event<> OnStatusChanged;
  engine::Event<> OnHPChanged;

 private:
  void LearnStartingMoves();
  int ClampHp(int64_t hp) const;  // 0..MaxHP

  const ZephletBase* base_;
  std::optional<Aptitudes> aptitude_;
  std::array<int, 5> stats_{};      // Attack..Speed
  std::array<int, 7> statBoost_{};  // Attack..Evasion
  int maxHp_ = 0;
};

// "7/4/24": month and day without leading zeros, two-digit year.
std::string FormatCatchDate(int month, int day, int year);

}  // namespace game
