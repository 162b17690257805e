/*
 * Plays series of seeded battles and counts how one side fared. For each battle, fresh monsters
 * and a fresh agent are made from that battle's own seed, the shared driver fights it out, and the
 * result goes into a Tally. Because nothing random is carried over in the monsters or the agent,
 * battle k can be repeated from the base seed and k alone.
 */
#include "balance/BalanceRun.h"

#include <stdexcept>

#include "balance/StoryPath.h"
#include "engine/core/Random.h"
#include "game/battle/TrainerLoader.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"

namespace balance {

namespace {

constexpr const char* kTrainerName = "Sparring Partner";

// Party members drawn without repeats while the offer lasts.
std::vector<const game::ZephletBase*> DrawParty(const std::vector<const game::ZephletBase*>& offer,
                                                size_t size, engine::Random& random) {
  // When the size exceeds the offer, the pool is refilled: 5 from an offer of 3 gives all three
  // species once, then two different ones again. An empty offer gives an empty party instead of
  // looping forever.
  std::vector<const game::ZephletBase*> left = offer, out;
  while (out.size() < size && !offer.empty()) {
    if (left.empty()) left = offer;
    // The upper bound has to be exclusive, since k is used as an index into left.
    const int k = random.Range(0, static_cast<int>(left.size()));
    out.push_back(left[static_cast<size_t>(k)]);
    left.erase(left.begin() + k);
  }
  return out;
}

}  // namespace

// The caller decides which side won means. An unfinished battle still counts in battles, so it
// lowers the win rate: 6 wins and 1 unfinished in 10 give 0.6, and the other side has 3 wins, not
// 4.
void Tally::Add(const game::HeadlessBattle::Result& r, bool won) {
  ++battles;
  if (!r.finished) {
    ++unfinished;
    if (firstError.empty()) firstError = r.error;
    return;
  }
  if (won) ++wins;
}

BalanceRun::BalanceRun(const game::ZephletDatabase& db, std::string_view agent, uint64_t seed)
    : agentKind_(agent),
      seed_(seed),
      engine_(std::make_unique<engine::SeededRandom>(seed)),
      driver_(std::make_unique<game::HeadlessBattle>(engine_, db.Moves().FallbackMove())) {
  // Makes an agent only to test the name, so a bad one fails here and not in the middle of a run.
  if (!game::BattleAgent::Make(agentKind_, seed))
    throw std::invalid_argument("no battle agent \"" + agentKind_ + "\": first or random");
}

BalanceRun::~BalanceRun() = default;

Tally BalanceRun::Duel(const game::ZephletBase& player, const game::ZephletBase& foe, int level,
                       int battles) {
  Tally t;
  for (int k = 0; k < battles; ++k) {
    const uint64_t seed = seed_ + static_cast<uint64_t>(k);
    // One generator makes both monsters, so the order of the two Create calls is part of what a
    // seed reproduces.
    engine::SeededRandom maker(seed);
    std::vector<game::Zephlet> party{game::Zephlet::Create(player, level, maker)};
    std::vector<game::Zephlet> foes{game::Zephlet::Create(foe, level, maker)};
    auto agent = game::BattleAgent::Make(agentKind_, seed);
    const auto r = driver_->RunTrainer(party, foes, kTrainerName, *agent, seed);
    t.Add(r, r.won);
  }
  return t;
}

Tally BalanceRun::TrainerBout(const game::TrainerInfo& trainer, const PathStop& stop, int battles) {
  Tally t;
  for (int k = 0; k < battles; ++k) {
    const uint64_t seed = seed_ + static_cast<uint64_t>(k);
    engine::SeededRandom maker(seed);
    std::vector<game::Zephlet> party;
    // The whole party is drawn before the first monster is created, as the range is evaluated
    // once; both steps take from the same generator.
    for (const auto* s : DrawParty(stop.offered, trainer.party.size(), maker))
      party.push_back(game::Zephlet::Create(*s, stop.pathLevel, maker));
    std::vector<game::Zephlet> foes;
    for (const auto& e : trainer.party)
      foes.push_back(game::Zephlet::Create(*e.species, e.level, maker));
    auto agent = game::BattleAgent::Make(agentKind_, seed);
    const auto r = driver_->RunTrainer(party, foes, trainer.name, *agent, seed);
    // r.won speaks for the player's side, so it is turned round for the trainer. An unfinished
    // battle does not become a trainer's win by this, because Add returns before it looks at won.
    t.Add(r, !r.won);
  }
  return t;
}

}  // namespace balance
