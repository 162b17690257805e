#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/BalanceRun.h"
#include "balance/StoryPath.h"
#include "game/battle/TrainerLoader.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

constexpr int kBattlesPerTrainer = 12;
constexpr double kMostATrainerWins = 0.9;

// The road can be won with what it offers: no trainer beats a party of the level the road
// gives at its map more than nine times in ten (seeded, so the same every run).
TEST(TrainerBalance, NoTrainerWinsMoreThanNineInTen) {
  const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  const auto path = balance::StoryPath::Load(ZEPH_CONTENT_DIR, db);
  const auto trainers = game::TrainerLoader::Load(ZEPH_CONTENT_DIR "/data/trainers.json", db);
  balance::BalanceRun run(db, "first", 1);
  ASSERT_FALSE(trainers.empty());
  for (const auto& t : trainers) {
    const balance::PathStop* stop = path.StopOfTrainer(t.id);
    ASSERT_NE(stop, nullptr) << t.id << " stands on no map of the road";
    const balance::Tally tally = run.TrainerBout(t, *stop, kBattlesPerTrainer);
    EXPECT_EQ(tally.unfinished, 0) << t.id << ": " << tally.firstError;
    EXPECT_LE(tally.WinRate(), kMostATrainerWins)
        << t.id << " at " << stop->name << " won " << tally.wins << " of " << tally.battles
        << " against level " << stop->pathLevel << " parties";
  }
}

// A trainer of the road's own level against parties far above it loses, and far below wins:
// the bout really fights the parties it is given.
TEST(TrainerBalance, TheBoutFollowsThePartysLevel) {
  const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  balance::BalanceRun run(db, "first", 3);
  game::TrainerInfo t;
  t.id = t.name = "Sparring Coach";
  t.party = {{db.FindSpecies("Nibbun"), 20}, {db.FindSpecies("Pebblot"), 20}};
  balance::PathStop stop;
  stop.offered = {db.FindSpecies("Nibbun"), db.FindSpecies("Pebblot")};
  struct Case {
    int partyLevel;
    bool trainerWinsMost;
  };
  for (const Case c : {Case{5, true}, Case{45, false}}) {
    stop.pathLevel = c.partyLevel;
    const balance::Tally tally = run.TrainerBout(t, stop, 4);
    EXPECT_EQ(tally.WinRate() > 0.5, c.trainerWinsMost) << "party level " << c.partyLevel;
  }
}

}  // namespace
