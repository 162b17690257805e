/*
 * Holds one monster's state from birth through battles, level-ups and evolution. Statistics are
 * derived from species, level and aptitudes, so RecalculateStats has to follow a change to one of
 * them. Once a monster is set up, HP changes go through ChangeHP, which clamps the value, sets the
 * flag and raises the event. Conditions are pointers to ConditionsDB entries whose hooks act back
 * on the monster, and the lines for the player queue up in StatusChanges. Randomness comes from
 * the caller's generator, so the order and number of draws are part of the behaviour.
 */
#include "game/zephlets/Zephlet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/zephlets/ConditionsDB.h"

namespace game {

namespace {
constexpr int kRareOdds = 3072;
// Must lie within 0..kRareOdds - 1, or no monster could ever be rare.
constexpr int kRareNumber = 777;

// Relies on Attack..Evasion being the first seven values of Stat; HP, PP and the crit values give
// -1.
int StageIndex(Stat stat) {
  int i = static_cast<int>(stat);
  return i >= 0 && i <= static_cast<int>(Stat::Evasion) ? i : -1;
}

// Aptitude slot of a stat: HP first, then Attack..Speed.
int AptitudeIndex(Stat stat) {
  // HP is value 7 in the enum but slot 0 here, which pushes the others up by one: Attack (0) goes
  // to slot 1, Speed (4) to slot 5.
  if (stat == Stat::HP) return 0;
  int i = static_cast<int>(stat);
  return i >= 0 && i <= static_cast<int>(Stat::Speed) ? i + 1 : -1;
}

// Statistics in 64 bits, clamped back: a record may carry any level.
int StatValue(int64_t base, int64_t level, int64_t extra) {
  int64_t scaled = base * level;
  // Division in C++ rounds toward zero, so a negative remainder takes one more off to round down:
  // -150 / 100 gives -1, corrected to -2.
  int64_t floored = scaled / 100 - ((scaled % 100 != 0 && scaled < 0) ? 1 : 0);
  return static_cast<int>(std::clamp<int64_t>(floored + extra, INT32_MIN, INT32_MAX));
}

}  // namespace

// Only the address of the species is kept, so the species must outlive the monster.
Zephlet::Zephlet(const ZephletBase& base, int level)
    : base_(&base), level_(std::clamp(level, 1, MaxLevel)) {}

// The six aptitudes are drawn first, then the rare number. Init finds the aptitudes set and draws
// nothing more.
Zephlet Zephlet::CreateNew(const ZephletBase& base, int level, engine::Random& random,
                           std::string catchDate) {
  Zephlet mon(base, level);
  mon.CreateAddNewAptitudeStats(random);
  mon.isRare = random.Range(0, kRareOdds) == kRareNumber;
  mon.catchDate = std::move(catchDate);
  mon.Init(random);
  return mon;
}

// A field added to the class needs its reset here too, or the previous monster's value carries
// over. The moves are missing from the list because Init clears and refills them.
void Zephlet::Renew(const ZephletBase& base, int level, engine::Random& random,
                    std::string_view date) {
  ClearHandles();
  OnStatusChanged.Clear();
  OnHPChanged.Clear();
  // Every field back to a newly constructed monster's (the lists are emptied, not freed).
  base_ = &base;
  level_ = std::clamp(level, 1, MaxLevel);
  exp_ = 0;
  friendship_ = 0;
  hp_ = 0;
  hpChanged_ = false;
  status_ = nullptr;
  volatileStatus_ = nullptr;
  aptitude_.reset();
  stats_ = {};
  statBoost_ = {};
  // With the old maximum at 0, RecalculateStats treats the monster as fresh and leaves HP, flag
  // and event alone.
  maxHp_ = 0;
  catchDate.clear();
  masteries = {};
  hasPet = false;
  didLevelLastBattle = false;
  isInFarm = 0;
  nickname.clear();
  CurrentMove.reset();
  StatusChanges.clear();
  StatusTime = 0;
  VolatileStatusTime = 0;
  // Then as CreateNew.
  CreateAddNewAptitudeStats(random);
  isRare = random.Range(0, kRareOdds) == kRareNumber;
  // The date must not be a view of this monster's own catchDate, which was cleared above.
  catchDate.assign(date);
  Init(random);
}

// No aptitudes are set at this point, so Init rolls them through CalculateStats.
Zephlet Zephlet::Create(const ZephletBase& base, int level, engine::Random& random) {
  Zephlet mon(base, level);
  mon.Init(random);
  return mon;
}

// The statistics must come before HP is filled, as they set the maximum. HP is written directly,
// so filling it raises no event. Aptitudes already present are kept.
void Zephlet::Init(engine::Random& random) {
  LearnStartingMoves();
  StatusChanges.clear();
  CalculateStats(random);
  exp_ = 0;
  hp_ = maxHp_;
  ResetStatBoosts();
  status_ = nullptr;
  volatileStatus_ = nullptr;
}

// The first four eligible moves of the list, not the latest four.
void Zephlet::LearnStartingMoves() {
  moves_.clear();
  moves_.reserve(MaxNumOfMoves);  // a monster made over in place never grows the list
  for (const LearnableMove& lm : base_->learnableMoves) {
    // With moves listed for levels 1, 3, 5, 7 and 9, a level 10 monster knows the first four and
    // not the level 9 one.
    if (static_cast<int>(moves_.size()) >= MaxNumOfMoves) break;
    if (lm.moveBase && lm.level <= level_) moves_.emplace_back(*lm.moveBase);
  }
}

void Zephlet::CalculateStats(engine::Random& random) {
  if (!aptitude_) CreateAddNewAptitudeStats(random);
  RecalculateStats();
}

// Example at level 60 with aptitude 15 and a base of 60: 60 * 60 / 100 = 36, plus 15, plus 10 for
// Attack makes 61; another statistic adds 5 instead and gets 56.
void Zephlet::RecalculateStats() {
  const ZephletBase& b = *base_;
  // Same order as Stat, since the loop index is cast to it.
  const int bases[5] = {b.attack, b.defense, b.spAttack, b.spDefense, b.speed};
  for (int i = 0; i < 5; ++i) {
    int bonus = GetAptitudeByLevel(GetAptitude(static_cast<Stat>(i)));
    stats_[i] = StatValue(bases[i], level_, int64_t{bonus} + (i == 0 ? 10 : 5));
  }
  // Remembered so that HP can move by the same amount: 20 of 50 HP becomes 25 when the maximum
  // rises to 55.
  int oldMaxHp = maxHp_;
  maxHp_ =
      StatValue(b.maxHP, level_, int64_t{level_} + GetAptitudeByLevel(GetAptitude(Stat::HP)) + 10);
  // A fresh or freshly loaded monster (old max 0) keeps its HP. Otherwise HP follows the
  // change of the maximum, kept inside 0..MaxHP so a lower-HP evolution cannot go negative.
  if (oldMaxHp != 0 && maxHp_ != oldMaxHp) ChangeHP(int64_t{hp_} + maxHp_ - oldMaxHp);
}

// Takes 64 bits so that callers' sums cannot wrap before the clamp. The inner max keeps the upper
// bound from falling below the lower one, which std::clamp does not allow. The flag is set before
// the event, so a subscriber sees both new values.
void Zephlet::ChangeHP(int64_t hp) {
  hp_ = static_cast<int>(std::clamp<int64_t>(hp, 0, std::max(0, maxHp_)));
  hpChanged_ = true;
  OnHPChanged.Invoke();
}

void Zephlet::SetHP(int hp) {
  ChangeHP(hp);
}

int Zephlet::GetAptitudeByLevel(int apt) const {
  if (level_ < 5) return 0;
  if (level_ > 50) return apt;
  return apt * (level_ * 100 / 5000);
}

void Zephlet::CreateAddNewAptitudeStats(engine::Random& random) {
  Aptitudes a{};
  // Range leaves out its upper bound, hence the + 1 to reach MaxAptitude.
  for (int& v : a) v = random.Range(0, MaxAptitude + 1);
  aptitude_ = a;
}

// Statistics are not touched; RecalculateStats has to follow for the new aptitudes to count.
void Zephlet::AddAptitudeStats(const Aptitudes& aptStats) {
  Aptitudes a = aptStats;
  for (int& v : a) v = std::clamp(v, 0, MaxAptitude);
  aptitude_ = a;
}

int Zephlet::GetAptitude(Stat stat) const {
  int i = AptitudeIndex(stat);
  return aptitude_ && i >= 0 ? (*aptitude_)[i] : 0;
}

void Zephlet::SetExp(int exp) {
  exp_ = std::max(0, exp);
}

// The sum is made in 64 bits and clamped, so a huge gain stops at INT32_MAX and a negative amount
// stops at 0.
void Zephlet::GainExp(int amount) {
  exp_ = static_cast<int>(std::clamp<int64_t>(int64_t{exp_} + amount, 0, INT32_MAX));
}

// The total must pass the next level's threshold, not just equal it. Experience is not spent, so
// after a big gain the caller can repeat the call until it returns false. didLevelLastBattle,
// which CheckForEvolution needs, is left to the caller.
bool Zephlet::CheckForLevelUp() {
  if (level_ >= MaxLevel) return false;
  if (exp_ <= base_->GetExpForLevel(level_ + 1)) return false;
  ++level_;
  RecalculateStats();
  return true;
}

// In 64 bits: content may carry any base statistics and move powers.
int Zephlet::GetPower() const {
  int64_t power = int64_t{base_->maxHP} + GetAptitude(Stat::HP);
  for (Stat s : {Stat::Attack, Stat::SpAttack, Stat::Speed, Stat::Defense, Stat::SpDefense}) {
    power += int64_t{GetStat(s)} + GetAptitude(s);
  }
  for (const Move& m : moves_) power += m.GetMovePower();
  return static_cast<int>(std::clamp<int64_t>(power, INT32_MIN, INT32_MAX));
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
      int64_t amount = std::abs(int64_t{hp_} * (sb.boost / 100));
      bool gain = sb.boost >= 1;
      ChangeHP(gain ? hp_ + amount : hp_ - amount);
      StatusChanges.Add(name, (gain ? " gained " : " took "), engine::FormatInt(amount),
                        (gain ? " hp" : " damage"));
      continue;
    }
    int i = StageIndex(sb.stat);
    if (i < 0) continue;  // not a stage stat: content refuses these
    // Each entry is clamped in turn, so order counts: from stage 5, a boost of 2 and then -1 ends
    // at 5 (6, then 5), not 6.
    statBoost_[i] = std::clamp(statBoost_[i] + sb.boost, -MaxStage, MaxStage);
    StatusChanges.Add(name, "'s ", StatName(sb.stat), (sb.boost >= 1 ? " rose!" : " fell!"));
  }
}

void Zephlet::DecreaseHP(int damage) {
  ChangeHP(int64_t{hp_} - damage);
}

void Zephlet::IncreaseHP(int amount) {
  ChangeHP(int64_t{hp_} + amount);
}

// A volatile condition stays. Both events are raised even for a monster that was already healthy.
void Zephlet::Heal() {
  ChangeHP(maxHp_);
  CureStatus();
  for (Move& m : moves_) m.RestorePP();
}

void Zephlet::SetStatus(ConditionID id, engine::Random& random) {
  // The first persistent condition wins; a second is dropped without a message until the first is
  // cured.
  if (status_) return;
  const Condition* c = ConditionsDB::Get(id);
  if (!c) return;
  // Set before the start hook, so the hook sees the condition in place. The message below reads
  // from c, not status_, because the hook may have changed that.
  status_ = c;
  if (c->OnStart) c->OnStart(this, random);
  // The species name on purpose, not the nickname.
  StatusChanges.Add(base_->monName, " ", c->StartMessage);
  OnStatusChanged.Invoke();
}

void Zephlet::RestoreStatus(const Condition* condition) {
  status_ = condition;
}

void Zephlet::CureStatus() {
  status_ = nullptr;
  OnStatusChanged.Invoke();
}

// Kept apart from the persistent condition, so a monster can have one of each. Unlike SetStatus,
// it raises no event.
void Zephlet::SetVolatileStatus(ConditionID id, engine::Random& random) {
  if (volatileStatus_) return;
  const Condition* c = ConditionsDB::Get(id);
  if (!c) return;
  volatileStatus_ = c;
  if (c->OnStart) c->OnStart(this, random);
  StatusChanges.Add(base_->monName, " ", c->StartMessage);
}

void Zephlet::CureVolatileStatus() {
  volatileStatus_ = nullptr;
}

// A hook may cure the condition it belongs to, so each is read before it runs.
bool Zephlet::OnBeforeMove(engine::Random& random) {
  bool canMove = true;
  if (const Condition* s = status_; s && s->OnBeforeTurn) canMove = s->OnBeforeTurn(*this, random);
  // The volatile hook runs even when the first one already said no.
  if (const Condition* v = volatileStatus_; v && v->OnBeforeTurn) {
    bool volatileAllows = v->OnBeforeTurn(*this, random);
    canMove = canMove && volatileAllows;
  }
  return canMove;
}

void Zephlet::OnAfterTurn() {
  if (const Condition* s = status_; s && s->OnAfterTurn) s->OnAfterTurn(*this);
  // Read only after the first hook has run, so a volatile condition cured by that hook no longer
  // acts.
  if (const Condition* v = volatileStatus_; v && v->OnAfterTurn) v->OnAfterTurn(*this);
}

// HP, PP and the persistent condition carry over to the next battle.
void Zephlet::OnBattleOver() {
  volatileStatus_ = nullptr;
  ResetStatBoosts();
}

// Matches the exact level, so it has to be asked after each single level-up or a move is passed
// over. Of several moves at one level, the first listed is returned.
const LearnableMove* Zephlet::GetLearnableMoveAtCurrLevel() const {
  for (const LearnableMove& lm : base_->learnableMoves) {
    if (lm.level == level_ && lm.moveBase) return &lm;
  }
  return nullptr;
}

bool Zephlet::LearnMove(const MoveBase& moveToLearn) {
  return AddMove(Move(moveToLearn));
}

// Duplicates are not refused here; HasMove tells a caller whether the move is already known.
bool Zephlet::AddMove(const Move& move) {
  if (static_cast<int>(moves_.size()) >= MaxNumOfMoves) return false;
  moves_.push_back(move);
  return true;
}

bool Zephlet::ReplaceMove(int index, const MoveBase& moveToLearn) {
  if (index < 0 || index >= static_cast<int>(moves_.size())) return false;
  moves_[static_cast<size_t>(index)] = Move(moveToLearn);
  return true;
}

// Erasing shifts the list, so spans and Move pointers taken earlier must be fetched again.
bool Zephlet::ForgetMove(int index) {
  if (index < 0 || index >= static_cast<int>(moves_.size())) return false;
  moves_.erase(moves_.begin() + index);
  return true;
}

bool Zephlet::HasMove(const MoveBase& moveToCheck) const {
  return std::any_of(moves_.begin(), moves_.end(),
                     [&](const Move& m) { return &m.Base() == &moveToCheck; });
}

Move* Zephlet::GetRandomMove(engine::Random& random, engine::Log& log) {
  // Counted, then walked to: the enemy's turn builds no list.
  const int usable = static_cast<int>(
      std::count_if(moves_.begin(), moves_.end(), [](const Move& m) { return m.PP() > 0; }));
  if (usable == 0) {
    log.Info("No pp left on moves");
    return nullptr;
  }
  // With PP of 0, 5 and 3, two moves are usable; a pick of 1 skips the empty first move, counts
  // down on the second and returns the third.
  int pick = random.Range(0, usable);
  for (Move& m : moves_)
    if (m.PP() > 0 && pick-- == 0) return &m;
  return nullptr;
}

// Asking uses up the level-up flag, so a second call returns null until the flag is set again. A
// required level below the current one also counts, so an evolution not taken can come up after a
// later level-up.
const Evolution* Zephlet::CheckForEvolution() {
  const Evolution* found = nullptr;
  if (didLevelLastBattle) {
    for (const Evolution& e : base_->evolutions) {
      if (e.evolveType == EvolveType::Level && e.requiredLevel <= level_) {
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
    // An empty item never matches, even where an evolution names no item.
    if (!item.empty() && e.requiredItem == item) return &e;
  }
  return nullptr;
}

bool Zephlet::CheckIfCanEvolveFromItem(const std::string& item) const {
  return std::any_of(base_->evolutions.begin(), base_->evolutions.end(), [&](const Evolution& e) {
    return e.evolveType == EvolveType::Item && !item.empty() && e.requiredItem == item;
  });
}

// Level, experience, aptitudes, moves and nickname stay; only the species changes, and the
// statistics and HP follow from it. An evolution without a target does nothing.
void Zephlet::Evolve(const Evolution& evolution) {
  if (!evolution.evolvesInto) return;
  base_ = evolution.evolvesInto;
  RecalculateStats();
}

std::string Zephlet::GetNickName() const {
  return nickname.empty() ? base_->monName : nickname;
}

void Zephlet::SetFriendship(float value) {
  // NaN would pass any clamp.
  friendship_ = std::isnan(value) ? 0.f : std::clamp(value, 0.f, static_cast<float>(MaxFriendship));
}

void Zephlet::AddToFriendship(int amt) {
  SetFriendship(friendship_ + static_cast<float>(amt));
}

std::string FormatCatchDate(int month, int day, int year) {
  // The second modulo brings a negative remainder back into 0..99: 2005 gives 5, written "05", and
  // -3 gives 97.
  int yy = ((year % 100) + 100) % 100;
  std::string y = (yy < 10 ? "0" : "") + engine::FormatInt(yy);
  return engine::FormatInt(month) + "/" + engine::FormatInt(day) + "/" + y;
}

}  // namespace game
