#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Random.h"

namespace game {

class BattleSystem;

// Answers the prompt the battle shows through its real inputs, as a player would.
class BattleAgent {
 public:
  virtual ~BattleAgent() = default;
  // Acts on the current state; does nothing when the battle waits for nobody.
  void Answer(BattleSystem& battle);

  // "first": the first move with PP; "random": a seeded choice among moves, running, switching
  // and (with cards) throwing one. Null for another name.
  static std::unique_ptr<BattleAgent> Make(std::string_view kind, uint64_t seed);

 protected:
  virtual void ChooseAction(BattleSystem& battle) = 0;
  virtual int ChooseMove(BattleSystem& battle) = 0;
  virtual int ChooseForget(BattleSystem& battle) = 0;
  virtual int ChooseMember(BattleSystem& battle) = 0;
};

// Always fights with the first move that has PP; never switches unless it must.
class FirstMoveAgent final : public BattleAgent {
 protected:
  void ChooseAction(BattleSystem& battle) override;
  int ChooseMove(BattleSystem& battle) override;
  int ChooseForget(BattleSystem& battle) override;
  int ChooseMember(BattleSystem& battle) override;
};

class RandomAgent final : public BattleAgent {
 public:
  explicit RandomAgent(uint64_t seed) : random_(seed) {}

 protected:
  void ChooseAction(BattleSystem& battle) override;
  int ChooseMove(BattleSystem& battle) override;
  int ChooseForget(BattleSystem& battle) override;
  int ChooseMember(BattleSystem& battle) override;

 private:
  engine::SeededRandom random_;
};

}  // namespace game
