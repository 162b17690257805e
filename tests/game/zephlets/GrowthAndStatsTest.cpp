/*
 * Pins down the arithmetic of growth: experience totals per level, statistics from base value,
 * level and aptitude, levelling, evolving, power and friendship. The expected numbers are exact,
 * so a change in rounding or in the order of a division shows up here. The species come from the
 * test database, and their base values enter the expected results.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ZephletTestSupport.h"

using game::GrowthRate;
using game::Stat;
using game::Zephlet;
using game::ZephletBase;

struct ExpCase {
  GrowthRate rate;
  int level;
  int expected;
};

class ExpCurve : public testing::TestWithParam<ExpCase> {};

TEST_P(ExpCurve, TotalForLevel) {
  auto c = GetParam();
  EXPECT_EQ(ZephletBase::ExpForLevel(c.rate, c.level), c.expected)
      << game::GrowthRateName(c.rate) << " level " << c.level;
}

// With n as the level, Fast is n^3, Medium 4n^3/5, Slow 5n^3/4 and MediumSlow 6n^3/5 - 15n^2 +
// 100n - 140. Medium at 3 is 108 / 5 = 21, Slow at 3 is 135 / 4 = 33, and MediumSlow at 2 is 9 -
// 60 + 200 - 140 = 9. Slow at 2000 would be ten billion, which is why the total is held at
// INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ExpCurve,
    testing::Values(ExpCase{GrowthRate::Fast, 10, 1000}, ExpCase{GrowthRate::Medium, 10, 800},
                    ExpCase{GrowthRate::MediumSlow, 10, 560}, ExpCase{GrowthRate::Slow, 10, 1250},
                    // truncating divisions
                    ExpCase{GrowthRate::Medium, 3, 21}, ExpCase{GrowthRate::Slow, 3, 33},
                    ExpCase{GrowthRate::Medium, 1, 0}, ExpCase{GrowthRate::Fast, 1, 1},
                    // the curve may be negative at level 1
                    ExpCase{GrowthRate::MediumSlow, 1, -54}, ExpCase{GrowthRate::MediumSlow, 2, 9},
                    // the level cap stays far inside 32 bits
                    ExpCase{GrowthRate::Slow, game::MaxLevel, 4218750},
                    ExpCase{GrowthRate::MediumSlow, game::MaxLevel, 3727360},
                    // beyond 32 bits the total saturates instead of wrapping
                    ExpCase{GrowthRate::Slow, 2000, INT_MAX},
                    ExpCase{GrowthRate::Fast, INT_MAX, INT_MAX}));

class Stats : public testing::Test {
 protected:
  // The two species references below point into this database, so it has to be declared first.
  game::ZephletDatabase db = zephtest::LoadTestDb();
  const ZephletBase& testling = *db.FindSpecies("Testling");  // Medium, attack 60, maxHP 45
  const ZephletBase& bigheart = *db.FindSpecies("Bigheart");  // maxHP 200, evolves at 10
};

// At 20 the aptitude does not count: 60 * 20 / 100 + 10 = 22. At 50 it does: 30 + 14 + 10 = 54.
TEST_F(Stats, AttackExampleAtTwentyAndFifty) {
  Zephlet::Aptitudes apt = {0, 14, 0, 0, 0, 0};
  EXPECT_EQ(zephtest::MakeMon(testling, 20, apt).Attack(), 22);
  EXPECT_EQ(zephtest::MakeMon(testling, 50, apt).Attack(), 54);
}

// 45 * 1 / 100 truncates to 0, so what is left is level 1 plus 10. The aptitude of 21 adds
// nothing.
TEST_F(Stats, MaxHpAtLevelOneIgnoresAptitude) {
  EXPECT_EQ(zephtest::MakeMon(testling, 1, {21, 0, 0, 0, 0, 0}).MaxHP(), 11);
}

// The 17 is an argument, not the monster's own aptitude. It counts in full from level 50 on and
// not at all below, with no steps in between.
TEST_F(Stats, AptitudeBonusSwitchesOnAtFifty) {
  struct Case {
    int level;
    int bonus;
  };
  for (Case c : {Case{4, 0}, Case{5, 0}, Case{49, 0}, Case{50, 17}, Case{51, 17}, Case{100, 17}}) {
    Zephlet mon(testling, c.level);
    EXPECT_EQ(mon.GetAptitudeByLevel(17), c.bonus) << "level " << c.level;
  }
}

// The Medium total for level 6 is 4 * 216 / 5 = 172. Exactly 172 is not enough; the one extra
// point makes it 173 and the level rises.
TEST_F(Stats, LevelUpNeedsStrictlyMoreThanNextTotal) {
  Zephlet mon = zephtest::MakeMon(testling, 5);
  EXPECT_EQ(mon.Exp(), 0);
  mon.SetExp(ZephletBase::ExpForLevel(GrowthRate::Medium, 6));
  EXPECT_FALSE(mon.CheckForLevelUp());
  EXPECT_EQ(mon.Level(), 5);
  mon.GainExp(1);
  EXPECT_TRUE(mon.CheckForLevelUp());
  EXPECT_EQ(mon.Level(), 6);
}

// Experience for many levels still gives one, so a caller that wants them all has to call again
// until it gets false.
TEST_F(Stats, LevelUpRisesOneLevelPerCall) {
  Zephlet mon = zephtest::MakeMon(testling, 5);
  mon.SetExp(100000);
  EXPECT_TRUE(mon.CheckForLevelUp());
  EXPECT_EQ(mon.Level(), 6);
}

// From level 10 to 11 MaxHP goes from 20 + 10 + 10 = 40 to 22 + 11 + 10 = 43. The difference of 3
// is added to current HP, so a monster at 0 ends up with 3.
TEST_F(Stats, LevelUpRaisesHpByMaxHpChangeEvenAtZero) {
  Zephlet mon = zephtest::MakeMon(bigheart, 10);
  int before = mon.MaxHP();
  mon.SetHP(0);
  mon.SetExp(1000000);
  ASSERT_TRUE(mon.CheckForLevelUp());
  EXPECT_EQ(mon.MaxHP() - before, 3);
  EXPECT_EQ(mon.HP(), 3);
}

// Evolving into a species with far lower base HP used to leave HP below zero.
TEST_F(Stats, EvolvingIntoLowerHpSpeciesKeepsHpInRange) {
  Zephlet mon = zephtest::MakeMon(bigheart, 50);
  mon.SetHP(30);
  // MaxHP falls from 160 to 65, a change of -95. Applied to 30 HP that would give -65, which is
  // held at 0.
  mon.Evolve(bigheart.evolutions[0]);
  EXPECT_EQ(mon.Base().monName, "Smallheart");
  EXPECT_EQ(mon.HP(), 0);
  EXPECT_EQ(mon.MaxHP(), 65);
}

// Evolving swaps the species and leaves level, experience, friendship, masteries, move count and
// aptitudes as they were.
TEST_F(Stats, EvolvingKeepsTheIndividual) {
  Zephlet mon = zephtest::MakeMon(bigheart, 50, {1, 2, 3, 4, 5, 6});
  mon.SetExp(777);
  mon.SetFriendship(40);
  mon.masteries = {3, 2, 1};
  auto moves = mon.Moves().size();
  mon.Evolve(bigheart.evolutions[0]);
  EXPECT_EQ(mon.Level(), 50);
  EXPECT_EQ(mon.Exp(), 777);
  EXPECT_EQ(mon.Friendship(), 40);
  EXPECT_EQ(mon.masteries, (std::array<int, 3>{3, 2, 1}));
  EXPECT_EQ(mon.Moves().size(), moves);
  EXPECT_EQ(mon.GetAptitude(Stat::Speed), 6);
}

TEST_F(Stats, PowerUsesRawAptitudesAndMovePower) {
  Zephlet mon = zephtest::MakeMon(testling, 20, {1, 2, 3, 4, 5, 6});
  // The base HP value of the species plus its aptitude, not MaxHP(), which would be 39 at this
  // level.
  int expected = 45 + 1;
  // Raw aptitudes are added on top of the statistics, although at level 20 they have no share in
  // the statistics themselves.
  expected += mon.Attack() + 2 + mon.Defense() + 3 + mon.SpAttack() + 4 + mon.SpDefense() + 5 +
              mon.Speed() + 6;
  for (auto& m : mon.Moves()) expected += m.Base().power;
  EXPECT_EQ(mon.GetPower(), expected);
}

// Both ends hold the value: 499 and then 5 would pass 500, and -900 would go below 0.
TEST_F(Stats, FriendshipStaysWithinRange) {
  Zephlet mon = zephtest::MakeMon(testling, 5);
  mon.AddToFriendship(499);
  mon.AddToFriendship(5);
  EXPECT_EQ(mon.Friendship(), 500);
  mon.AddToFriendship(-900);
  EXPECT_EQ(mon.Friendship(), 0);
}
