/*
 * Plays a battle to its end in one blocking call, with an agent in the player's place. RunWild and
 * RunTrainer reseed the generator, clear the last outcome and start the battle; Drive then
 * alternates agent answers with engine frames. The outcome arrives through the OnBattleOver
 * subscription, which fills won_ and so ends the loop. One BattleSystem object serves successive
 * runs and is destroyed with this one.
 */
#include "game/battle/HeadlessBattle.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleSystem.h"

namespace game {

namespace {

constexpr float kFrameTime = 1.f / 60.f;

}  // namespace

HeadlessBattle::HeadlessBattle(engine::Engine& engine, const MoveBase* toilMove) : engine_(engine) {
  engine::GameObject& o = engine.CreateObject("HeadlessBattle");
  BattleSystem& b = o.AddComponent<BattleSystem>();
  b.instant = true;
  b.speedMultiplier = 0;
  b.toilMoveBase = toilMove;
  // The battle holds a pointer into this object, and the handler below captures `this`, so this
  // object has to stay at its address while the battle is in use.
  b.random = &random_;
  b.OnBattleOver.Subscribe([this](bool won, bool didRun) {
    won_ = won;
    didRun_ = didRun;
  });
  battle_ = engine::Ref<BattleSystem>(b);
}

HeadlessBattle::~HeadlessBattle() {
  if (battle_) engine_.Destroy(battle_->gameObject());
}

HeadlessBattle::Result HeadlessBattle::RunWild(std::vector<Zephlet>& party, Zephlet wild,
                                               BattleAgent& agent, uint64_t seed) {
  random_.Seed(seed);
  // Drive loops while this is empty; a value left from the previous battle would end the new one
  // at once.
  won_.reset();
  battle_->StartBattle(party, std::move(wild), BattleTrigger::LongGrass);
  return Drive(agent);
}

HeadlessBattle::Result HeadlessBattle::RunTrainer(std::vector<Zephlet>& party,
                                                  std::vector<Zephlet>& trainerParty,
                                                  const std::string& trainerName,
                                                  BattleAgent& agent, uint64_t seed) {
  random_.Seed(seed);
  won_.reset();
  // The trainer's party goes in by pointer, so the caller's vector must live through the battle.
  battle_->StartTrainerBattle(party, BattleOpponent{trainerName, &trainerParty, {}});
  return Drive(agent);
}

// Answers prompts until the battle is over. An answer that changes nothing gives the
// sequences a frame (a replacement or a forget answer resumes a waiting turn there).
HeadlessBattle::Result HeadlessBattle::Drive(BattleAgent& agent) {
  BattleSystem& b = *battle_;
  Result r;
  int stalls = 0;
  while (!won_) {
    if (b.state == BattleState::Start && b.messages.empty()) {
      r.error = "not started";
      break;
    }
    const BattleState before = b.state;
    const size_t shown = b.messages.size();
    const int turn = b.turn;
    if (b.WaitsForPlayer()) agent.Answer(b);
    // The answer itself can end the battle, so this comes before the limits: a finished battle is
    // not reported as an error.
    if (won_) break;
    if (b.turn > kMaxTurns) {
      r.error = "turn limit in " + std::string(BattleStateName(b.state));
      break;
    }
    if (b.state == before && b.messages.size() == shown && b.turn == turn) {
      // Counts passes in a row whose answer changed neither state, message count nor turn. The
      // first 120 each get a frame; the 121st gives up.
      if (++stalls > kMaxStallFrames) {
        r.error = "deadlock in " + std::string(BattleStateName(b.state));
        break;
      }
      engine_.Step(kFrameTime);
      ++r.frames;
    } else {
      stalls = 0;
    }
  }
  r.finished = won_.has_value();
  r.won = won_.value_or(false);
  r.didRun = didRun_;
  r.turns = b.turn;
  r.messages = b.messages.ToVector();
  return r;
}

}  // namespace game
