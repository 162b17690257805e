#include "game/zephlets/Zephlet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/zephlets/ConditionsDB.h"

namespace game {

namespace {
constexpr int kRareOdds = 3072;
constexpr int kRareNumber = 777;

int StageIndex(Stat stat) {
  int i = static_cast<int>(stat);
  return i >= 0 && i <= static_cast<int>(Stat::Evasion) ? i : -1;
}

// Aptitude slot of a stat: HP first, then Attack..Speed.
int AptitudeIndex(Stat stat) {
  if (stat == Stat::HP) return 0;
  int i = static_cast<int>(stat);
  return i >= 0 && i <= static_cast<int>(Stat::Speed) ? i + 1 : -1;
}

// Statistics in 64 bits, clamped back: a record may carry any level.
int StatValue(int64_t base, int64_t level, int64_t extra) {
  int64_t scaled = base * level;
  int64_t floored = scaled / 100 - ((scaled % 100 != 0 && scaled < 0) ? 1 : 0);
  return static_cast<int>(std::clamp<int64_t>(floored + extra, INT32_MIN, INT32_MAX));
}

}  // namespace

Zephlet::Zephlet(const ZephletBase& base, int level) : level(level), base_(&base) {}

Zephlet Zephlet::CreateNew(const ZephletBase& base, int level, engine::Random& random,
                           std::string catchDate) {
  Zephlet mon(base, level);
  mon.CreateAddNewAptitudeStats(random);
  mon.isRare = random.Range(0, kRareOdds) == kRareNumber;
  mon.catchDate = std::move(catchDate);
  mon.Init(random);
  return mon;
}

Zephlet Zephlet::Create(const ZephletBase& base, int level, engine::Random& random) {
  Zephlet mon(base, level);
  mon.Init(random);
  return mon;
}

void Zephlet::Init(engine::Random& random) {
  LearnStartingMoves();
  StatusChanges.clear();
  CalculateStats(random);
  exp = 0;
  HP = maxHp_;
  ResetStatBoosts();
  Status = nullptr;
  VolatileStatus = nullptr;
}

// The first four eligible moves of the list, not the latest four.
void Zephlet::LearnStartingMoves() {
  Moves.clear();
  for (const LearnableMove& lm : base_->learnableMoves) {
    if (static_cast<int>(Moves.size()) >= MaxNumOfMoves) break;
    if (lm.moveBase && lm.level <= level) Moves.emplace_back(*lm.moveBase);
  }
}

void Zephlet::CalculateStats(engine::Random& random) {
  if (!aptitude_) CreateAddNewAptitudeStats(random);
  RecalculateStats();
}

void Zephlet::RecalculateStats() {
  const ZephletBase& b = *base_;
  const int bases[5] = {b.attack, b.defense, b.spAttack, b.spDefense, b.speed};
  for (int i = 0; i < 5; ++i) {
    int bonus = GetAptitudeByLevel(GetAptitude(static_cast<Stat>(i)));
    stats_[i] = StatValue(bases[i], level, int64_t{bonus} + (i == 0 ? 10 : 5));
  }
  int oldMaxHp = maxHp_;
  maxHp_ =
      StatValue(b.maxHP, level, int64_t{level} + GetAptitudeByLevel(GetAptitude(Stat::HP)) + 10);
  // A fresh or freshly loaded monster (old max 0) keeps its HP. Otherwise HP follows the
  // change of the maximum, kept inside 0..MaxHP so a lower-HP evolution cannot go negative.
  if (oldMaxHp != 0) {
    HP = ClampHp(int64_t{HP} + maxHp_ - oldMaxHp);
  }
}

int Zephlet::ClampHp(int64_t hp) const {
  return static_cast<int>(std::clamp<int64_t>(hp, 0, std::max(0, maxHp_)));
}

int Zephlet::GetAptitudeByLevel(int apt) const {
  if (level < 5) return 0;
  if (level > 50) return apt;
  return apt * (level * 100 / 5000);
}

void Zephlet::CreateAddNewAptitudeStats(engine::Random& random) {
  Aptitudes a{};
  for (int& v : a) v = random.Range(0, 22);
  aptitude_ = a;
}

void Zephlet::AddAptitudeStats(const Aptitudes& aptStats) {
  aptitude_ = aptStats;
}

int Zephlet::GetAptitude(Stat stat) const {
  int i = AptitudeIndex(stat);
  return aptitude_ && i >= 0 ? (*aptitude_)[i] : 0;
}

bool Zephlet::CheckForLevelUp() {
  if (level == INT32_MAX) return false;
  if (exp <= base_->GetExpForLevel(level + 1)) return false;
  ++level;
  RecalculateStats();
  return true;
}

int Zephlet::GetPower() const {
  int power = base_->maxHP + GetAptitude(Stat::HP);
  for (Stat s : {Stat::Attack, Stat::SpAttack, Stat::Speed, Stat::Defense, Stat::SpDefense}) {
    power += GetStat(s) + GetAptitude(s);
  }
  for (const Move& m : Moves) power += m.GetMovePower();
  return power;
}

int Zephlet::GetStat(Stat stat) const {
  int i = static_cast<int>(stat);
  return i >= 0 && i < 5 ? stats_[i] : 0;
}

int Zephlet::GetStatBoost(Stat stat) const {
  int i = StageIndex(stat);
  return i >= 0 ? statBoost_[i] : 0;
}

void Zephlet::ResetStatBoosts() {
  statBoost_.fill(0);
}

void Zephlet::ApplyBoosts(const std::vector<StatBoost>& statBoosts) {
  const std::string name = GetNickName();
  for (const StatBoost& sb : statBoosts) {
    if (sb.stat == Stat::HP) {
      HpChanged = true;
      int64_t amount = std::abs(int64_t{HP} * (sb.boost / 100));
      bool gain = sb.boost >= 1;
      HP = ClampHp(gain ? HP + amount : HP - amount);
      StatusChanges.push_back(name + (gain ? " gained " : " took ") + engine::FormatInt(amount) +
                              (gain ? " hp" : " damage"));
      continue;
    }
    int i = StageIndex(sb.stat);
    if (i < 0) continue;  // not a stage stat: content refuses these
    statBoost_[i] = std::clamp(statBoost_[i] + sb.boost, -MaxStage, MaxStage);
    StatusChanges.push_back(name + "'s " + std::string(StatName(sb.stat)) +
                            (sb.boost >= 1 ? " rose!" : " fell!"));
  }
}

void Zephlet::DecreaseHP(int damage) {
  HpChanged = true;
  HP = ClampHp(int64_t{HP} - damage);
}

void Zephlet::IncreaseHP(int amount) {
  HpChanged = true;
  HP = ClampHp(int64_t{HP} + amount);
}

void Zephlet::Heal() {
  HP = maxHp_;
  OnHPChanged.Invoke();
  CureStatus();
  for (Move& m : Moves) m.PP = m.Base().pp;
}

void Zephlet::SetStatus(ConditionID id, engine::Random& random) {
  if (Status) return;
  const Condition* c = ConditionsDB::Get(id);
  if (!c) return;
  Status = c;
  if (c->OnStart) c->OnStart(this, random);
  // The species name on purpose, not the nickname.
  StatusChanges.push_back(base_->monName + " " + c->StartMessage);
  OnStatusChanged.Invoke();
}

void Zephlet::CureStatus() {
  Status = nullptr;
  OnStatusChanged.Invoke();
}

void Zephlet::SetVolatileStatus(ConditionID id, engine::Random& random) {
  if (VolatileStatus) return;
  const Condition* c = ConditionsDB::Get(id);
  if (!c) return;
  VolatileStatus = c;
  if (c->OnStart) c->OnStart(this, random);
  StatusChanges.push_back(base_->monName + " " + c->StartMessage);
}

void Zephlet::CureVolatileStatus() {
  VolatileStatus = nullptr;
}

bool Zephlet::OnBeforeMove(engine::Random& random) {
  bool canMove = true;
  if (Status && Status->OnBeforeTurn) canMove = Status->OnBeforeTurn(*this, random);
  // The volatile hook runs even when the first one already said no.
  if (VolatileStatus && VolatileStatus->OnBeforeTurn) {
    bool volatileAllows = VolatileStatus->OnBeforeTurn(*this, random);
    canMove = canMove && volatileAllows;
  }
  return canMove;
}

void Zephlet::OnAfterTurn() {
  if (Status && Status->OnAfterTurn) Status->OnAfterTurn(*this);
  if (VolatileStatus && VolatileStatus->OnAfterTurn) VolatileStatus->OnAfterTurn(*this);
}

void Zephlet::OnBattleOver() {
  VolatileStatus = nullptr;
  ResetStatBoosts();
}

const LearnableMove* Zephlet::GetLearnableMoveAtCurrLevel() const {
  for (const LearnableMove& lm : base_->learnableMoves) {
    if (lm.level == level && lm.moveBase) return &lm;
  }
  return nullptr;
}

void Zephlet::LearnMove(const MoveBase& moveToLearn) {
  Moves.emplace_back(moveToLearn);
}

bool Zephlet::HasMove(const MoveBase& moveToCheck) const {
  return std::any_of(Moves.begin(), Moves.end(),
                     [&](const Move& m) { return &m.Base() == &moveToCheck; });
}

Move* Zephlet::GetRandomMove(engine::Random& random, engine::Log& log) {
  std::vector<Move*> usable;
  for (Move& m : Moves) {
    if (m.PP > 0) usable.push_back(&m);
  }
  if (usable.empty()) {
    log.Info("No pp left on moves");
    return nullptr;
  }
  return usable[random.Range(0, static_cast<int>(usable.size()))];
}

const Evolution* Zephlet::CheckForEvolution() {
  const Evolution* found = nullptr;
  if (didLevelLastBattle) {
    for (const Evolution& e : base_->evolutions) {
      if (e.evolveType == EvolveType::Level && e.requiredLevel <= level) {
        found = &e;
        break;
      }
    }
  }
  didLevelLastBattle = false;
  return found;
}

const Evolution* Zephlet::CheckForEvolution(const std::string& item) const {
  for (const Evolution& e : base_->evolutions) {
    if (!item.empty() && e.requiredItem == item) return &e;
  }
  return nullptr;
}

bool Zephlet::CheckIfCanEvolveFromItem(const std::string& item) const {
  return std::any_of(base_->evolutions.begin(), base_->evolutions.end(), [&](const Evolution& e) {
    return e.evolveType == EvolveType::Item && !item.empty() && e.requiredItem == item;
  });
}

void Zephlet::Evolve(const Evolution& evolution) {
  if (!evolution.evolvesInto) return;
  base_ = evolution.evolvesInto;
  RecalculateStats();
}

std::string Zephlet::GetNickName() const {
  return nickname.empty() ? base_->monName : nickname;
}

void Zephlet::AddToFriendship(int amt) {
  friendship =
      std::clamp(friendship + static_cast<float>(amt), 0.f, static_cast<float>(MaxFriendship));
}

std::string FormatCatchDate(int month, int day, int year) {
  int yy = ((year % 100) + 100) % 100;
  std::string y = (yy < 10 ? "0" : "") + engine::FormatInt(yy);
  return engine::FormatInt(month) + "/" + engine::FormatInt(day) + "/" + y;
}

}  // namespace game
