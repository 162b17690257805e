/*
 * Checks when a monster may evolve, by level or by item, what name it carries afterwards, and when
 * skill tree nodes open. CheckForEvolution just returns the matching entry or null; the change
 * itself happens when that entry is passed to Evolve.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "game/zephlets/SkillTree.h"

using game::Zephlet;

class Evolution : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  const game::ZephletBase& bigheart = *db.FindSpecies("Bigheart");  // level 10 or Glow Stone
};

// Level 12 is past the needed 10, yet nothing is offered until the flag is set. The check uses the
// flag up, so a second call without a new level finds nothing to act on.
TEST_F(Evolution, LevelEvolutionOnlyAfterLevellingInBattle) {
  Zephlet mon = zephtest::MakeMon(bigheart, 12);
  EXPECT_EQ(mon.CheckForEvolution(), nullptr);
  mon.didLevelLastBattle = true;
  const game::Evolution* evo = mon.CheckForEvolution();
  ASSERT_NE(evo, nullptr);
  EXPECT_EQ(evo->evolvesInto->monName, "Smallheart");
  EXPECT_FALSE(mon.didLevelLastBattle);
}

// Level 9 misses the needed 10, but the flag still goes down and can't trigger an evolution later
// on.
TEST_F(Evolution, FlagClearedEvenWhenTooLow) {
  Zephlet mon = zephtest::MakeMon(bigheart, 9);
  mon.didLevelLastBattle = true;
  EXPECT_EQ(mon.CheckForEvolution(), nullptr);
  EXPECT_FALSE(mon.didLevelLastBattle);
}

// The item path needs neither the level nor the flag: level 3 is enough with the right item.
TEST_F(Evolution, ItemChecks) {
  Zephlet mon = zephtest::MakeMon(bigheart, 3);
  const game::Evolution* evo = mon.CheckForEvolution(std::string("Glow Stone"));
  ASSERT_NE(evo, nullptr);
  EXPECT_EQ(evo->evolvesInto->monName, "Stoneborn");
  EXPECT_TRUE(mon.CheckIfCanEvolveFromItem("Glow Stone"));
  EXPECT_FALSE(mon.CheckIfCanEvolveFromItem("Pebble"));
  EXPECT_EQ(mon.CheckForEvolution(std::string("Pebble")), nullptr);
}

// A monster without a nickname is called by its new species after evolving.
TEST_F(Evolution, NameFollowsSpeciesWithoutNickname) {
  Zephlet mon = zephtest::MakeMon(bigheart, 12);
  mon.Evolve(bigheart.evolutions[0]);
  EXPECT_EQ(mon.GetNickName(), "Smallheart");
  mon.nickname = "Bob";
  EXPECT_EQ(mon.GetNickName(), "Bob");
}

// Node n opens at (n + 1) * 30 points: 30, 60 and 90 for the first three. 29 and 59 lie one short
// of a threshold.
TEST(SkillTreeNodes, UnlockEveryThirtyPoints) {
  EXPECT_FALSE(game::SkillTree::IsNodeUnlocked(0, 29));
  EXPECT_TRUE(game::SkillTree::IsNodeUnlocked(0, 59));
  EXPECT_FALSE(game::SkillTree::IsNodeUnlocked(1, 59));
  EXPECT_TRUE(game::SkillTree::IsNodeUnlocked(2, 90));
}
