/*
 * Checks moves from their place in the database to their use by a monster. A key is a list letter
 * plus an index, and the tests read it in both directions and with bad input. The rules for hits,
 * PP and mastery are tested on moves built by hand, while picking, learning and forgetting run on
 * monsters made from the test species. Moves are mostly compared by address, so the same object
 * has to come back, not an equal one.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"

using game::MoveDatabase;

class Moves : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  const MoveDatabase& moves = db.Moves();
};

// Every list letter: key of each move reads back to the same move.
TEST_F(Moves, KeyRoundTripOverAllLists) {
  // The position of a letter is its list number. The three literals join into one string of
  // thirteen letters, so a new list needs its letter at the matching place.
  const std::string letters =
      "nfweta"
      "gpmhil"
      "o";
  for (int l = 0; l < MoveDatabase::ListCount; ++l) {
    // An empty list would skip the inner loop and pass without having checked anything.
    ASSERT_FALSE(moves.List(l).empty()) << MoveDatabase::ListName(l);
    for (size_t i = 0; i < moves.List(l).size(); ++i) {
      const game::MoveBase& m = *moves.List(l)[i];
      std::string key = MoveDatabase::GetMoveKey(m);
      EXPECT_EQ(key, letters.substr(l, 1) + std::to_string(i));
      EXPECT_EQ(moves.GetMoveBaseByString(key), &m) << key;
    }
  }
}

// A letter that is not known falls back to list 12, so z0 and o0 give the same move.
TEST_F(Moves, UnknownLetterReadsTheElementlessList) {
  const game::MoveBase* none0 = moves.List(12)[0].get();
  EXPECT_EQ(moves.GetMoveBaseByString("o0"), none0);
  EXPECT_EQ(moves.GetMoveBaseByString("z0"), none0);
  EXPECT_EQ(MoveDatabase::GetMoveLetter(game::ZephletType::None), "o");
}

// The fallback covers the letter alone. A number that is missing, malformed, negative or past the
// end of its list gives null, so callers must check.
TEST_F(Moves, BadKeysNameNoMove) {
  for (const char* key : {"", "f", "fx", "f99", "f-1", "n1.5", "o1"}) {
    EXPECT_EQ(moves.GetMoveBaseByString(key), nullptr) << key;
  }
}

TEST_F(Moves, InitDatabaseNumbersEachList) {
  MoveDatabase fresh;
  for (int i = 0; i < 3; ++i) {
    game::MoveBase m;
    m.type = game::ZephletType::Water;
    // A wrong id on purpose: InitDatabase replaces it with the position in the list, so the third
    // move gets 2 and its key reads w2.
    m.moveID = 99;
    fresh.Add(MoveDatabase::ListOfType(m.type), m);
  }
  fresh.InitDatabase();
  const game::MoveBase& third = *fresh.List(2)[2];
  EXPECT_EQ(third.moveID, 2);
  EXPECT_EQ(MoveDatabase::GetMoveKey(third), "w2");
}

TEST_F(Moves, FallbackMoveLoaded) {
  ASSERT_NE(moves.FallbackMove(), nullptr);
  EXPECT_EQ(moves.FallbackMove()->moveName, "Fallback Strike");
}

// A new move hits once. With an upper bound of 0 the first number is the fixed count, and with {2,
// 5} it is drawn with both ends included, so 6 is rejected.
TEST(MoveRules, HitTimes) {
  game::MoveBase m;
  engine::ScriptedRandom none;
  EXPECT_EQ(m.GetHitTimes(none), 1);
  m.hitRange = {3, 0};
  EXPECT_EQ(m.GetHitTimes(none), 3);
  m.hitRange = {2, 5};
  for (int n : {2, 3, 4, 5}) {
    engine::ScriptedRandom rng;
    rng.Int(n);  // the scripted source rejects values the draw could not give
    EXPECT_EQ(m.GetHitTimes(rng), n);
  }
  engine::ScriptedRandom tooMany;
  tooMany.Int(6);
  EXPECT_THROW(m.GetHitTimes(tooMany), std::logic_error);
}

// The move starts with 4 of 10 PP, so both calls would overshoot and are held at 10 and at 0.
TEST(MoveRules, IncreasePpClamps) {
  game::MoveBase base;
  base.pp = 10;
  game::Move m(base, 4);
  m.IncreasePP(100);
  EXPECT_EQ(m.PP(), 10);
  m.IncreasePP(-100);
  EXPECT_EQ(m.PP(), 0);
}

TEST(MoveRules, MasteryLevels) {
  game::MoveBase base;
  base.power = 50;
  game::Move m(base);
  struct Case {
    int mastery;
    int level;
  };
  // Pairs such as 11 and 12 or 506 and 507 lie on either side of a level. Each level adds 2 power:
  // mastery 25 is level 2 and gives 54, mastery 507 is level 9 and gives 68.
  for (Case c : {Case{0, 0}, Case{11, 0}, Case{12, 1}, Case{24, 1}, Case{25, 2}, Case{506, 8},
                 Case{507, 9}}) {
    m.mastery = c.mastery;
    EXPECT_EQ(m.GetLevelFromExp(), c.level) << c.mastery;
    EXPECT_EQ(m.GetMovePower(), 50 + 2 * c.level);
  }
}

class RandomMove : public Moves {
 protected:
  zephtest::LogCapture log;
  engine::ScriptedRandom rng;
};

TEST_F(RandomMove, PicksAmongMovesWithPp) {
  game::Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Testling"), 20);
  mon.Moves()[0].SetPP(0);
  // The draw counts usable moves, not slots. With slot 0 empty the usable ones are slots 1, 2 and
  // 3, so 1 picks slot 2.
  rng.Int(1);  // second of the three usable moves
  game::Move* m = mon.GetRandomMove(rng, log.log);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, &mon.Moves()[2]);
}

// No usable move used to index past the end; now the caller gets none and uses the fallback.
TEST_F(RandomMove, NoneWhenNoMoveHasPp) {
  game::Zephlet tired = zephtest::MakeMon(*db.FindSpecies("Testling"), 20);
  for (auto& m : tired.Moves()) m.SetPP(0);
  game::Zephlet bare = zephtest::MakeMon(*db.FindSpecies("Bareling"), 20);
  ASSERT_TRUE(bare.Moves().empty());
  // Two ways to have nothing usable, moves without PP and no moves at all, take the same path:
  // null and a log line.
  for (game::Zephlet* mon : {&tired, &bare}) {
    log.lines.clear();
    EXPECT_EQ(mon->GetRandomMove(rng, log.log), nullptr);
    EXPECT_TRUE(log.Saw("No pp left on moves"));
  }
  // The generator is left untouched when there is nothing to choose from.
  EXPECT_EQ(rng.Draws(), 0);
}

// The level must match exactly: at 4 nothing is returned, although the level 3 moves are still
// eligible. The move found may already be known, as it is here.
TEST_F(Moves, LearnableMoveAtCurrentLevel) {
  game::Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Testling"), 3);
  const game::LearnableMove* lm = mon.GetLearnableMoveAtCurrLevel();
  ASSERT_NE(lm, nullptr);
  EXPECT_EQ(lm->moveBase->moveName, "Fire Move 0");  // first of the two level-3 entries
  EXPECT_TRUE(mon.HasMove(*lm->moveBase));
  EXPECT_EQ(zephtest::MakeMon(*db.FindSpecies("Testling"), 4).GetLearnableMoveAtCurrLevel(),
            nullptr);
}

// Forgetting frees a slot and keeps the PP of the moves that move up.
TEST_F(Moves, ForgetMoveShiftsTheRestUp) {
  game::Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Testling"), 20);
  ASSERT_EQ(mon.Moves().size(), 4u);
  // Addresses of the base moves are kept because slots shift when one is forgotten, while the base
  // moves stay where they are.
  const game::MoveBase* second = &mon.Moves()[1].Base();
  const game::MoveBase* last = &mon.Moves()[3].Base();
  // Marks this move, so the check after the shift can tell that its PP travelled with it.
  mon.Moves()[1].SetPP(1);
  for (int bad : {-1, 4}) EXPECT_FALSE(mon.ForgetMove(bad)) << bad;
  ASSERT_EQ(mon.Moves().size(), 4u);
  // Refused because all four slots are taken. The same call succeeds at the end of the test once a
  // slot is free, although the move is still known, so a caller that wants no duplicates has to
  // ask HasMove first.
  EXPECT_FALSE(mon.LearnMove(*second));

  ASSERT_TRUE(mon.ForgetMove(0));
  ASSERT_EQ(mon.Moves().size(), 3u);
  EXPECT_EQ(&mon.Moves()[0].Base(), second);
  EXPECT_EQ(mon.Moves()[0].PP(), 1);
  EXPECT_EQ(&mon.Moves()[2].Base(), last);
  // Index 3 was the last slot before and is now one past the end.
  EXPECT_FALSE(mon.ForgetMove(3));
  EXPECT_TRUE(mon.LearnMove(*second));
}
