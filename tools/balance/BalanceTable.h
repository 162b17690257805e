#pragma once

#include <string>
#include <vector>

#include "balance/BalanceRun.h"

namespace game {
class ZephletBase;
class ZephletDatabase;
struct TrainerInfo;
}  // namespace game

namespace balance {

class StoryPath;
struct PathStop;

// The balance check's results: every pair of the species the road offers by each path level
// fought at that level, each trainer against parties of its stop's level, and the files
// they are written to (balance_pairs.csv, balance_species.csv, balance_trainers.csv and
// balance_winrate.png).
class BalanceTable {
 public:
  struct PairRow {
    int level = 0;
    std::string stop;
    const game::ZephletBase* player = nullptr;
    const game::ZephletBase* foe = nullptr;
    Tally tally;
  };
  struct TrainerRow {
    const game::TrainerInfo* trainer = nullptr;
    const PathStop* stop = nullptr;  // null: no road map places it
    Tally tally;                     // the trainer's wins
  };

  BalanceTable(const game::ZephletDatabase& db, const StoryPath& path,
               const std::vector<game::TrainerInfo>& trainers);

  // Each pair fights both ways round. pairLimit: the most pairs fought per level; -1 for all.
  void RunPairs(BalanceRun& run, int battles, int pairLimit);
  void RunTrainers(BalanceRun& run, int battles);

  const std::vector<PairRow>& pairs() const { return pairs_; }
  const std::vector<TrainerRow>& trainerRows() const { return trainerRows_; }
  int Unfinished() const;
  // A species' share of wins at a path level, as the player's side or the foe; negative
  // when it fought no battle there.
  double SpeciesWinRate(const game::ZephletBase& s, int level) const;

  // Writes the four files into dir (made when missing); false with the reason on failure.
  bool Write(const std::string& dir, std::string& error) const;

 private:
  struct Score {
    int battles = 0;
    int wins = 0;
  };
  Score& ScoreOf(const game::ZephletBase& s, int level);
  void Fight(BalanceRun& run, const PathStop& stop, int level, const game::ZephletBase& player,
             const game::ZephletBase& foe, int battles);
  const PathStop* StopOfLevel(int level) const;
  std::string PairsCsv() const;
  std::string SpeciesCsv() const;
  std::string TrainersCsv() const;

  const game::ZephletDatabase& db_;
  const StoryPath& path_;
  const std::vector<game::TrainerInfo>& trainers_;
  std::vector<int> levels_;
  std::vector<Score> scores_;  // species x level
  std::vector<PairRow> pairs_;
  std::vector<TrainerRow> trainerRows_;
};

}  // namespace balance
