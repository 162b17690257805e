/*
 * Collects battle results and turns them into three CSV texts and a picture. RunPairs and
 * RunTrainers fill the rows through a BalanceRun; each pair fight also adds to a species-by-level
 * score grid, from which the species table and the picture take their win rates. Run them before
 * Write, which only formats what has been gathered. Repeated runs add to the earlier results.
 */
#include "balance/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "balance/StoryPath.h"
#include "balance/WinRatePicture.h"
#include "game/battle/TrainerLoader.h"
#include "game/zephlets/ZephletDatabase.h"

namespace balance {

namespace {

std::string Rate(double r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.3f", r);
  return buf;
}

// Supplies the last four columns of both the pairs and the trainers table, so its order must match
// the two header lines.
std::string TallyCells(const Tally& t) {
  return std::to_string(t.battles) + "," + std::to_string(t.wins) + "," +
         std::to_string(t.unfinished) + "," + Rate(t.WinRate());
}

// Members are separated by spaces, not commas, so that the party stays in one CSV cell, as in "A:5
// B:7".
std::string PartyText(const game::TrainerInfo& t) {
  std::string out;
  for (const auto& e : t.party)
    out += (out.empty() ? "" : " ") + e.species->monName + ":" + std::to_string(e.level);
  return out;
}

// If the file cannot be opened the stream is already in a failed state, the insertion does
// nothing, and the result is false.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// The database, path and trainers are kept by reference and must outlive the table. scores_ is
// sized from levels_, so levels_ has to stay declared before it: 40 species at 5 levels make 200
// scores.
BalanceTable::BalanceTable(const game::ZephletDatabase& db, const StoryPath& path,
                           const std::vector<game::TrainerInfo>& trainers)
    : db_(db),
      path_(path),
      trainers_(trainers),
      levels_(path.Levels()),
      scores_(static_cast<size_t>(db.SpeciesCount()) * levels_.size()) {}

// The grid is stored species by species: with 5 levels, monID 3 in column 2 is at 3 * 5 + 2 = 17.
// The level must be one of levels_, and monID must lie below the species count.
BalanceTable::Score& BalanceTable::ScoreOf(const game::ZephletBase& s, int level) {
  const size_t column =
      static_cast<size_t>(std::find(levels_.begin(), levels_.end(), level) - levels_.begin());
  return scores_[static_cast<size_t>(s.monID) * levels_.size() + column];
}

// The last stop at the level: the species offered there are every one met at that level.
const PathStop* BalanceTable::StopOfLevel(int level) const {
  const PathStop* last = nullptr;
  for (const PathStop& s : path_.stops())
    if (s.pathLevel == level) last = &s;
  return last;
}

void BalanceTable::RunPairs(BalanceRun& run, int battles, int pairLimit) {
  for (int level : levels_) {
    // Not null here: levels_ comes from the path's own stops, so at least one stop has this level.
    const PathStop* stop = StopOfLevel(level);
    const auto& offer = stop->offered;
    int fought = 0;
    for (size_t a = 0; a < offer.size(); ++a)
      for (size_t b = a + 1; b < offer.size(); ++b) {
        // This leaves only the inner loop, but fought stays at the limit, so every later a stops
        // at once. Of four species there are 6 pairs; a limit of 2 fights only the first species
        // against the second and third. A limit counts pairs, each of which is two calls of Fight.
        if (pairLimit >= 0 && fought >= pairLimit) break;
        ++fought;
        // Each side once as the player's agent and once as the trainer's choices.
        Fight(run, *stop, level, *offer[a], *offer[b], battles);
        Fight(run, *stop, level, *offer[b], *offer[a], battles);
      }
  }
}

void BalanceTable::Fight(BalanceRun& run, const PathStop& stop, int level,
                         const game::ZephletBase& player, const game::ZephletBase& foe,
                         int battles) {
  // The row's tally is the player's side only; the foe's score is worked out from it below.
  PairRow row{level, stop.name, &player, &foe, run.Duel(player, foe, level, battles)};
  const Tally& t = row.tally;
  Score& p = ScoreOf(player, level);
  p.battles += t.battles;
  p.wins += t.wins;
  Score& f = ScoreOf(foe, level);
  f.battles += t.battles;
  // What the player neither won nor left unfinished went to the foe: 10 battles with 6 wins and 1
  // unfinished give it 3.
  f.wins += t.battles - t.wins - t.unfinished;
  // Moving the row comes last because t refers into it.
  pairs_.push_back(std::move(row));
}

void BalanceTable::RunTrainers(BalanceRun& run, int battles) {
  for (const auto& t : trainers_) {
    // A trainer without a stop still gets a row, with an empty tally, so it shows up in the table
    // as off the road.
    TrainerRow row{&t, path_.StopOfTrainer(t.id), {}};
    if (row.stop) row.tally = run.TrainerBout(t, *row.stop, battles);
    trainerRows_.push_back(std::move(row));
  }
}

int BalanceTable::Unfinished() const {
  int n = 0;
  for (const auto& p : pairs_) n += p.tally.unfinished;
  for (const auto& t : trainerRows_) n += t.tally.unfinished;
  return n;
}

// Returns -1 both for a level outside the path and for a species with no battles there, which
// keeps "not fought" apart from 0, "lost them all". The index must follow the same layout as
// ScoreOf.
double BalanceTable::SpeciesWinRate(const game::ZephletBase& s, int level) const {
  const auto it = std::find(levels_.begin(), levels_.end(), level);
  if (it == levels_.end()) return -1;
  const Score& sc = scores_[static_cast<size_t>(s.monID) * levels_.size() +
                            static_cast<size_t>(it - levels_.begin())];
  return sc.battles == 0 ? -1 : static_cast<double>(sc.wins) / sc.battles;
}

std::string BalanceTable::PairsCsv() const {
  std::string out = "level,stop,player,foe,battles,playerWins,unfinished,playerWinRate\n";
  for (const auto& p : pairs_)
    out += std::to_string(p.level) + "," + p.stop + "," + p.player->monName + "," + p.foe->monName +
           "," + TallyCells(p.tally) + "\n";
  return out;
}

std::string BalanceTable::SpeciesCsv() const {
  std::string out = "id,species";
  for (int level : levels_) out += ",level" + std::to_string(level);
  out += "\n";
  for (int i = 0; i < db_.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *db_.Species(i);
    out += std::to_string(i) + "," + s.monName;
    for (int level : levels_) {
      const double r = SpeciesWinRate(s, level);
      // A species that did not fight at this level gets an empty cell, so that it cannot be read
      // as a rate of 0.
      out += "," + (r < 0 ? std::string() : Rate(r));
    }
    out += "\n";
  }
  return out;
}

std::string BalanceTable::TrainersCsv() const {
  std::string out = "trainer,stop,pathLevel,party,battles,trainerWins,unfinished,trainerWinRate\n";
  for (const auto& t : trainerRows_)
    out += t.trainer->id + "," + (t.stop ? t.stop->name : "off the road") + "," +
           std::to_string(t.stop ? t.stop->pathLevel : 0) + "," + PartyText(*t.trainer) + "," +
           TallyCells(t.tally) + "\n";
  return out;
}

bool BalanceTable::Write(const std::string& dir, std::string& error) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A directory that already exists is no error; the error code form reports failures through ec
  // instead of throwing.
  fs::create_directories(dir, ec);
  if (ec) {
    error = dir + ": " + ec.message();
    return false;
  }
  WinRatePicture picture(db_.SpeciesCount(), levels_);
  for (int i = 0; i < db_.SpeciesCount(); ++i)
    for (size_t c = 0; c < levels_.size(); ++c)
      picture.Set(i, static_cast<int>(c), SpeciesWinRate(*db_.Species(i), levels_[c]));
  const fs::path d(dir);
  // The files are written in this order and the first failure skips the rest; those already
  // written stay in place.
  const bool ok = WriteText(d / "balance_pairs.csv", PairsCsv()) &&
                  WriteText(d / "balance_species.csv", SpeciesCsv()) &&
                  WriteText(d / "balance_trainers.csv", TrainersCsv()) &&
                  picture.Write((d / "balance_winrate.png").string());
  if (!ok) error = dir + ": a file could not be written";
  return ok;
}

}  // namespace balance
