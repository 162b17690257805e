#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "game/zephlets/Zephlet.h"

namespace engine {
class Engine;
}

namespace game {

class BattleAgent;
class BattleSystem;
class MoveBase;

// Whole battles with no window and no waits: the real BattleSystem in instant mode, its
// prompts answered by an agent. A battle that stops moving is reported as a deadlock naming
// the state it is stuck in.
class HeadlessBattle {
 public:
  static constexpr int kMaxStallFrames = 120;
  static constexpr int kMaxTurns = 2000;

  struct Result {
    bool finished = false;
    bool won = false;
    bool didRun = false;
    int turns = 0;
    int frames = 0;
    std::string error;  // "deadlock in <State>" or "turn limit in <State>"
    std::vector<std::string> messages;
  };

  HeadlessBattle(engine::Engine& engine, const MoveBase* toilMove);
  ~HeadlessBattle();

  BattleSystem& battle() const { return *battle_; }

  Result RunWild(std::vector<Zephlet>& party, Zephlet wild, BattleAgent& agent, uint64_t seed);
  Result RunTrainer(std::vector<Zephlet>& party, std::vector<Zephlet>& trainerParty,
                    const std::string& trainerName, BattleAgent& agent, uint64_t seed);

 private:
  Result Drive(BattleAgent& agent);

  engine::Engine& engine_;
  engine::Ref<BattleSystem> battle_;
  engine::SeededRandom random_;
  std::optional<bool> won_;
  bool didRun_ = false;
};

}  // namespace game
