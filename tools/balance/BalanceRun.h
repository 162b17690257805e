#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/HeadlessBattle.h"

namespace game {
class ZephletBase;
class ZephletDatabase;
struct TrainerInfo;
}  // namespace game

namespace balance {

struct PathStop;

// How a side fared over a number of seeded battles.
struct Tally {
  int battles = 0;
  int wins = 0;
  int unfinished = 0;  // a deadlock or the turn limit: counted as no win for either side
  std::string firstError;

  double WinRate() const { return battles == 0 ? 0.0 : static_cast<double>(wins) / battles; }
  void Add(const game::HeadlessBattle::Result& r, bool won);
};

// Whole battles through the game's own battle system, the player's side answered by the
// runner's battle agent. Battle k of a call is seeded with seed + k, so a run is repeatable.
class BalanceRun {
 public:
  // agent: "first" or "random", as the runner's --battle-agent; another name throws.
  BalanceRun(const game::ZephletDatabase& db, std::string_view agent, uint64_t seed);
  ~BalanceRun();

  // One monster against one, both at the level: the player's side's wins.
  Tally Duel(const game::ZephletBase& player, const game::ZephletBase& foe, int level, int battles);
  // The trainer against a party of as many monsters at the stop's path level, drawn from the
  // species the road offers up to there: the trainer's wins.
  Tally TrainerBout(const game::TrainerInfo& trainer, const PathStop& stop, int battles);

 private:
  std::string agentKind_;
  uint64_t seed_;
  engine::Engine engine_;
  std::unique_ptr<game::HeadlessBattle> driver_;
};

}  // namespace balance
