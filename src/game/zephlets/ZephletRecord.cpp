/*
 * Turns monsters into text records and back. Writing puts the fields in a fixed order, with '.'
 * and '!' splitting the numbers and moves inside a field. Reading splits on the same separators,
 * builds the monster from its species and level, then sets status, moves and numbers on it, with
 * HP after the statistics because its limit is the computed maximum. Both sides go by position
 * alone, so the field order in GetZephletSaveData and the indexes in Read and ReadNumbers must
 * change together.
 */
#include "game/zephlets/ZephletRecord.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/core/EntryName.h"
#include "game/core/RecordParsing.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {
std::string JoinPeriod(const int* values, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i) out += '.';
    out += engine::FormatInt(values[i]);
  }
  return out;
}

// A saved number outside what the game can produce is taken to its nearest bound, so no
// later sum of statistics or experience can overflow.
int Bounded(int value, int lo, int hi, const char* what, engine::Log& log) {
  if (value >= lo && value <= hi) return value;
  int kept = value < lo ? lo : hi;
  log.Error(std::string("monster record: ") + what + " " + engine::FormatInt(value) + " outside " +
            engine::FormatInt(lo) + ".." + engine::FormatInt(hi) + "; read as " +
            engine::FormatInt(kept));
  return kept;
}
}  // namespace

// Each move becomes its key, a '.' and its PP, and moves are joined by '!': keys a and b with 10
// and 5 PP give "a.10!b.5". A monster without moves gives an empty field, which ReadMoves takes as
// no moves.
std::string ZephletRecord::WriteMoves(const Zephlet& mon) {
  std::string out;
  for (const Move& m : mon.Moves()) {
    if (!out.empty()) out += '!';
    out += MoveDatabase::GetMoveKey(m.Base()) + "." + engine::FormatInt(m.PP());
  }
  return out;
}

std::string ZephletRecord::WrittenNickname(const Zephlet& mon, engine::Log& log) {
  if (IsRecordSafeName(mon.nickname)) return mon.nickname;
  log.Error("monster record: nickname '" + mon.nickname +
            "' holds a record separator; saved without it");
  // The field stays in place but empty, so the fields after it keep their positions and the
  // monster reads back without a nickname.
  return "";
}

std::string ZephletRecord::GetZephletSaveData(const Zephlet& mon, engine::Log& log) {
  int apt[6];
  // This order is part of the record: ReadNumbers passes the six numbers on by position, so
  // reordering them here would swap aptitudes in existing saves.
  const Stat order[6] = {Stat::HP,       Stat::Attack,    Stat::Defense,
                         Stat::SpAttack, Stat::SpDefense, Stat::Speed};
  for (int i = 0; i < 6; ++i) apt[i] = mon.GetAptitude(order[i]);
  // -1 stands for no condition; ReadStatus returns early on it without logging.
  int status = mon.Status() ? static_cast<int>(mon.Status()->Id) : -1;
  // The nickname as stored: empty when none, so the species name follows evolutions.
  const std::string fields[FieldCount] = {
      engine::FormatInt(mon.Base().monID),
      WrittenNickname(mon, log),
      mon.catchDate,
      engine::FormatInt(mon.Level()),
      engine::FormatInt(mon.HP()),
      engine::FormatInt(mon.Exp()),
      mon.isRare ? "r" : "n",
      engine::FormatInt(status),
      WriteMoves(mon),
      JoinPeriod(apt, 6),
      JoinPeriod(mon.masteries.data(), mon.masteries.size()),
      engine::FormatInt(static_cast<long long>(mon.Friendship())),  // any stored int fits
      mon.hasPet ? "y" : "n",
      engine::FormatInt(mon.isInFarm),
  };
  std::string out;
  for (int i = 0; i < FieldCount; ++i) {
    if (i) out += ',';
    out += fields[i];
  }
  return out;
}

void ZephletRecord::ReadMoves(std::string_view field, const ZephletDatabase& db, Zephlet& mon,
                              engine::Log& log) {
  if (field.empty()) return;  // a monster without moves
  for (std::string_view entry : engine::SplitView(field, '!')) {
    // A doubled or trailing '!' leaves an empty entry, which is passed over without a log line.
    if (entry.empty()) continue;
    auto parts = engine::SplitView(entry, '.');
    if (parts.size() < 2) {
      log.Error("monster record: move '" + std::string(entry) + "' has no PP; skipped");
      continue;
    }
    const MoveBase* base = db.Moves().GetMoveBaseByString(parts[0]);
    if (!base) {
      log.Error("monster record: unknown move key '" + std::string(parts[0]) + "'; skipped");
      continue;
    }
    // Counts the moves already added, so skipped entries take no slot and the first four good ones
    // are kept.
    if (static_cast<int>(mon.Moves().size()) >= Zephlet::MaxNumOfMoves) {
      log.Error("monster record: more than four moves; '" + std::string(entry) + "' skipped");
      continue;
    }
    // The move's own PP is the upper bound: 35 saved for a move with 20 reads as 20. The max with
    // 0 keeps the range from turning upside down if a base PP were negative.
    int pp = Bounded(Helpers::TryParseInt(parts[1], log), 0, std::max(0, base->pp), "PP", log);
    mon.AddMove(Move(*base, pp));
  }
}

void ZephletRecord::ReadStatus(std::string_view field, Zephlet& mon, engine::Log& log) {
  int id = Helpers::TryParseInt(field, log);
  if (id == -1) return;
  const Condition* c = ConditionsDB::Get(static_cast<ConditionID>(id));
  if (!c) {
    log.Error("monster record: unknown condition " + std::string(field) + "; no status");
    return;
  }
  mon.RestoreStatus(c);
}

std::vector<int> ZephletRecord::ReadInts(std::string_view field, size_t count, const char* what,
                                         engine::Log& log) {
  std::vector<int> values = Helpers::TryParseSplitPeriod(field);
  if (values.size() < count) {
    log.Error(std::string("monster record: too few ") + what + " in '" + std::string(field) +
              "'; the rest read as 0");
  }
  // Brings the list to exactly count values, so callers can index it freely: "3.4" with a count of
  // 6 becomes 3, 4, 0, 0, 0, 0, and extra numbers are cut off.
  values.resize(count, 0);
  return values;
}

std::optional<Zephlet> ZephletRecord::Read(std::string_view record, const ZephletDatabase& db,
                                           engine::Log& log) {
  auto f = engine::SplitView(record, ',');
  // Checked before any indexing: f[0] to f[12] are read below without further tests, and only
  // f[13] has its own.
  if (f.size() < MinFieldCount) {
    log.Error("monster record with " + std::to_string(f.size()) + " fields skipped: '" +
              std::string(record) + "'");
    return std::nullopt;
  }
  int speciesId = Helpers::TryParseInt(f[0], log);
  const ZephletBase* species = db.Species(speciesId);
  if (!species) {
    log.Error("monster record names no species (" + std::string(f[0]) + "); skipped");
    return std::nullopt;
  }
  // The level goes through the bounds before the monster is built: 0 becomes 1 and 200 becomes
  // 150.
  Zephlet mon(*species, Bounded(Helpers::TryParseInt(f[3], log), 1, MaxLevel, "level", log));
  // Older saves wrote the species name for "no nickname"; reading it back as none lets
  // those monsters take their new species' name when they evolve.
  if (f[1] != species->monName) mon.nickname = std::string(f[1]);
  mon.catchDate = std::string(f[2]);
  mon.isRare = f[6] == "r";
  ReadStatus(f[7], mon, log);
  ReadMoves(f[8], db, mon, log);
  ReadNumbers(f, mon, log);
  mon.hasPet = f[12] == "y";
  // A thirteen-field record ends before this flag and reads as 0.
  mon.isInFarm = f.size() > 13 ? Helpers::TryParseInt(f[13], log) : 0;
  mon.ResetStatBoosts();
  mon.CureVolatileStatus();
  return mon;
}

// Experience, aptitudes, masteries, friendship and, once the statistics stand, HP.
void ZephletRecord::ReadNumbers(const std::vector<std::string_view>& f, Zephlet& mon,
                                engine::Log& log) {
  mon.SetExp(Bounded(Helpers::TryParseInt(f[5], log), 0, INT32_MAX, "experience", log));
  std::vector<int> apt = ReadInts(f[9], 6, "aptitudes", log);
  // Each aptitude is bounded before AddAptitudeStats, so the statistics computed further down
  // start from values in range.
  for (int& a : apt) a = Bounded(a, 0, Zephlet::MaxAptitude, "aptitude", log);
  mon.AddAptitudeStats({apt[0], apt[1], apt[2], apt[3], apt[4], apt[5]});
  std::vector<int> mastery = ReadInts(f[10], 3, "masteries", log);
  mon.masteries = {mastery[0], mastery[1], mastery[2]};
  int friendship = Helpers::TryParseInt(f[11], log);
  mon.SetFriendship(
      static_cast<float>(Bounded(friendship, 0, Zephlet::MaxFriendship, "friendship", log)));
  mon.RecalculateStats();  // the old maximum is 0: HP is not moved
  // Must follow RecalculateStats: against the earlier maximum of 0, any saved HP would be cut to
  // 0. With a maximum of 40, a saved 45 reads as 40.
  mon.SetHP(Bounded(Helpers::TryParseInt(f[4], log), 0, mon.MaxHP(), "HP", log));
  mon.ClearHpChanged();  // loading is no change in play
}

std::string ZephletRecord::GetAllZephletInListSaveData(const std::vector<Zephlet>& monList,
                                                       engine::Log& log) {
  std::string out;
  for (size_t i = 0; i < monList.size(); ++i) {
    if (i) out += '%';
    out += GetZephletSaveData(monList[i], log);
  }
  return out;
}

void ZephletRecord::LoadAllZephletData(std::vector<Zephlet>& monList, std::string_view saveData,
                                       const ZephletDatabase& db, engine::Log& log) {
  if (saveData.empty()) return;
  for (std::string_view record : engine::SplitView(saveData, '%')) {
    // A record that cannot be read leaves no gap; the monsters after it move up one place in the
    // list.
    if (auto mon = Read(record, db, log)) monList.push_back(std::move(*mon));
  }
}

}  // namespace game
