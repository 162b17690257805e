#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/zephlets/Condition.h"
#include "game/zephlets/Move.h"
#include "game/zephlets/StatusLines.h"
#include "game/zephlets/ZephletAnchor.h"
#include "game/zephlets/ZephletBase.h"

namespace engine {
class Log;
class Random;
}  // namespace engine

namespace game {

// One monster: a species at a level with its own aptitudes, statistics, HP, moves and
// conditions. Owned by a party, storage, a trainer or a battle; held elsewhere through a
// ZephletHandle, which follows it when its list moves it.
class Zephlet : public ZephletAnchor {
 public:
  static constexpr int MaxNumOfMoves = ZephletBase::MaxNumOfMoves;
  static constexpr int MaxFriendship = 500;
  static constexpr int MaxStage = 6;
  static constexpr int MaxAptitude = 21;
  // Aptitude order in records and AddAptitudeStats: HP, Attack, Defense, SpAttack,
  // SpDefense, Speed.
  using Aptitudes = std::array<int, 6>;

  // A monster as a trainer list or giver sets it up: species and level only; Init before use.
  // The level is kept within 1..MaxLevel.
  Zephlet(const ZephletBase& base, int level);
  Zephlet(const Zephlet&) = default;
  Zephlet& operator=(const Zephlet&) = default;
  // Lists move their members when they grow only when moving cannot throw; a copy would be
  // another monster and leave the handles behind.
  Zephlet(Zephlet&&) noexcept = default;
  Zephlet& operator=(Zephlet&&) noexcept = default;
  ~Zephlet() = default;
  // A monster born now: aptitudes and rare flag rolled, catch date stamped, then Init.
  static Zephlet CreateNew(const ZephletBase& base, int level, engine::Random& random,
                           std::string catchDate);
  // Made without the birth rules (rewards, given monsters): never rare, no catch date.
  static Zephlet Create(const ZephletBase& base, int level, engine::Random& random);
  // Makes this monster over in place as CreateNew makes one, with the same draws, keeping its
  // lists' storage (the battle's wild monster, every battle). Its handles and its events'
  // subscribers go as a destroyed monster's do.
  void Renew(const ZephletBase& base, int level, engine::Random& random,
             std::string_view catchDate);

  const ZephletBase& Base() const { return *base_; }
  int Level() const { return level_; }

  // Moves from the learnset, statistics, full HP, no conditions, 0 experience.
  void Init(engine::Random& random);

  // Statistics and experience.
  void CalculateStats(engine::Random& random);
  // CalculateStats for a monster whose aptitudes are already set (loaded, evolving).
  void RecalculateStats();
  int GetAptitudeByLevel(int apt) const;
  void CreateAddNewAptitudeStats(engine::Random& random);
  // Each value kept within 0..MaxAptitude.
  void AddAptitudeStats(const Aptitudes& aptStats);
  bool HasAptitudes() const { return aptitude_.has_value(); }
  int GetAptitude(Stat stat) const;  // HP, Attack..Speed; 0 before any are rolled
  // Cumulative experience, never below 0.
  int Exp() const { return exp_; }
  void SetExp(int exp);
  void GainExp(int amount);  // saturates instead of overflowing
  // One level at most per call; never past MaxLevel.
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

  // HP, always within 0..MaxHP. Every call that sets HP (these four, an HP boost, a level-up
  // or evolution that moves the maximum) sets HpChanged and raises OnHPChanged once, even
  // when the clamp leaves the value where it was.
  int HP() const { return hp_; }
  void SetHP(int hp);
  void DecreaseHP(int damage);
  void IncreaseHP(int amount);
  // Full HP, no persistent condition, every move's PP full.
  void Heal();
  // The battle clears the flag before a step whose HP changes it shows.
  bool HpChanged() const { return hpChanged_; }
  void ClearHpChanged() { hpChanged_ = false; }

  // Conditions.
  const Condition* Status() const { return status_; }
  const Condition* VolatileStatus() const { return volatileStatus_; }
  void SetStatus(ConditionID id, engine::Random& random);
  // A condition read back from a record: no start hook, no message, no event.
  void RestoreStatus(const Condition* condition);
  void CureStatus();
  void SetVolatileStatus(ConditionID id, engine::Random& random);
  void CureVolatileStatus();
  bool OnBeforeMove(engine::Random& random);
  void OnAfterTurn();
  void OnBattleOver();

  // Moves: at most MaxNumOfMoves, each keeping its PP within 0..its maximum.
  std::span<Move> Moves() { return moves_; }
  std::span<const Move> Moves() const { return moves_; }
  const LearnableMove* GetLearnableMoveAtCurrLevel() const;
  // False (nothing learnt) when the monster already knows MaxNumOfMoves moves: the caller
  // runs the forget-a-move choice instead.
  bool LearnMove(const MoveBase& moveToLearn);
  bool AddMove(const Move& move);  // as LearnMove, keeping the move's PP
  // The forgotten move's slot takes the new move with full PP; false for a bad index.
  bool ReplaceMove(int index, const MoveBase& moveToLearn);
  // The later moves move up one slot; false for a bad index.
  bool ForgetMove(int index);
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
  // 0..MaxFriendship.
  float Friendship() const { return friendship_; }
  void SetFriendship(float value);
  void AddToFriendship(int amt);

  bool isRare = false;
  std::string catchDate;  // month/day/two-digit year, empty when not made as a newborn
  std::array<int, ZephletBase::MasteryCount> masteries{};
  bool hasPet = false;
  bool didLevelLastBattle = false;
  int isInFarm = 0;
  std::string nickname;  // empty when none

  std::optional<Move> CurrentMove;
  StatusLines StatusChanges;
  int StatusTime = 0;
  int VolatileStatusTime = 0;

  engine::Event<> OnStatusChanged;
  engine::Event<> OnHPChanged;

 private:
  void LearnStartingMoves();
  void ChangeHP(int64_t hp);  // clamped to 0..MaxHP; flag and event

  const ZephletBase* base_;
  int level_ = 1;
  int exp_ = 0;
  float friendship_ = 0;
  int hp_ = 0;
  bool hpChanged_ = false;
  std::vector<Move> moves_;
  const Condition* status_ = nullptr;
  const Condition* volatileStatus_ = nullptr;
  std::optional<Aptitudes> aptitude_;
  std::array<int, 5> stats_{};      // Attack..Speed
  std::array<int, 7> statBoost_{};  // Attack..Evasion
  int maxHp_ = 0;
};

// "7/4/24": month and day without leading zeros, two-digit year.
std::string FormatCatchDate(int month, int day, int year);

}  // namespace game
