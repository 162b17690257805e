/*
 * Pins the numbers of the battle rules and of the wild encounter draw, mostly as tables of inputs
 * and expected results. Chance comes from a scripted random whose queued values are handed out in
 * order, so a test fixes both the outcome and the order of draws. The encounter tests build their
 * table with a helper that computes the row ranges before the first draw.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/BattleRules.h"
#include "game/battle/EncounterTable.h"
#include "game/zephlets/MoveBase.h"
#include "game/zephlets/ZephletBase.h"

namespace {

using game::BattleRules;

TEST(BattleRulesTest, DamageFollowsTheWorkedExampleAndFloors) {
  struct Case {
    game::DamageInput in;
    int expected;
  };
  // The base amount is 14, so effectiveness 2 gives 28; a critical of 2 doubles that to 56 and a
  // status bonus of 1.5 makes it 42.
  game::DamageInput example;
  example.attack = 30;
  example.defense = 20;
  example.level = 20;
  example.power = 40;
  example.effectiveness = 2;
  game::DamageInput crit = example;
  crit.critical = 2;
  game::DamageInput immune = example;
  immune.effectiveness = 0;
  game::DamageInput spread = example;
  spread.spread = 0.85f;  // 2 * 0.85 * 14 = 23.8
  game::DamageInput status = example;
  status.statusBonus = 1.5f;
  const Case cases[] = {{example, 28}, {crit, 56}, {immune, 0}, {spread, 23}, {status, 42}};
  for (const Case& c : cases) EXPECT_EQ(BattleRules::Damage(c.in), c.expected);
}

TEST(BattleRulesTest, AccuracyStagesScaleByTheStageTable) {
  struct Case {
    int accuracy, accStage, evaStage;
    float expected;
  };
  // One stage is a factor of 1.5: evasion 1 turns 90 into 60 and evasion -1 turns 60 into 90.
  // Stage 2 doubles, stage -6 leaves a quarter, and equal stages cancel.
  const Case cases[] = {{100, 0, 0, 100}, {90, 0, 1, 60},  {100, -6, 0, 25},
                        {50, 2, 0, 100},  {60, 0, -1, 90}, {100, 6, 6, 100}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BattleRules::StagedAccuracy(c.accuracy, c.accStage, c.evaStage), c.expected);
}

TEST(BattleRulesTest, TurnOrderGoesByPriorityThenStrictSpeed) {
  struct Case {
    int pPri, pSpd, ePri, eSpd;
    bool enemyFirst;
  };
  const Case cases[] = {
      {0, 50, 0, 50, false}, {0, 50, 0, 51, true}, {0, 99, 1, 10, true}, {1, 10, 0, 99, false}};
  for (const Case& c : cases)
    EXPECT_EQ(BattleRules::EnemyActsFirst(c.pPri, c.pSpd, c.ePri, c.eSpd), c.enemyFirst);
}

TEST(BattleRulesTest, CriticalHitsComeFromTheFirstSixAndAQuarterPercent) {
  engine::ScriptedRandom r;
  r.Float(0.0625f).Float(0.0626f).Float(0.f).Float(1.f);
  EXPECT_EQ(BattleRules::RollCritical(r), 2.f);
  EXPECT_EQ(BattleRules::RollCritical(r), 1.f);
  EXPECT_EQ(BattleRules::RollCritical(r), 2.f);
  EXPECT_EQ(BattleRules::RollCritical(r), 1.f);
}

TEST(BattleRulesTest, ExperienceUsesTheTrainerFactorAndFloors) {
  struct Case {
    int level, yield;
    bool trainer;
    int expected;
  };
  // The first two rows differ only in the trainer flag, which lifts 45 to 67. A yield of 0 gives
  // 0, so there is no minimum award.
  const Case cases[] = {{5, 62, false, 45}, {5, 62, true, 67}, {1, 0, false, 0}, {10, 6, true, 15}};
  for (const Case& c : cases)
    EXPECT_EQ(BattleRules::ExpGain(c.level, c.yield, c.trainer), c.expected);
}

TEST(BattleRulesTest, CatchExampleGivesFifteenAndAboutHalfPerCheck) {
  EXPECT_FLOAT_EQ(BattleRules::CatchValue(45, 100, 100, 1, 1), 15.f);
  // b ~ 32275: a draw of 32274 passes, 32276 fails.
  engine::ScriptedRandom r;
  // Checks stop at the first failure: two passes, then a miss, give 2, and no fourth value is
  // queued.
  r.Int(32274).Int(0).Int(32276);
  EXPECT_EQ(BattleRules::CatchShakes(45, 100, 100, 1, 1, r), 2);
  engine::ScriptedRandom four;
  four.Int(0).Int(0).Int(0).Int(0);
  EXPECT_EQ(BattleRules::CatchShakes(45, 100, 100, 1, 1, four), 4);
}

TEST(BattleRulesTest, CatchOutrightAndNeverAtRateZero) {
  engine::ScriptedRandom none;  // no shake may be drawn
  // Rate 255 at 1 of 100 health with multipliers 1.5 and 2 skips the checks and reports 4, the
  // same result as four passed checks.
  EXPECT_EQ(BattleRules::CatchShakes(255, 100, 1, 1.5f, 2, none), 4);
  EXPECT_EQ(BattleRules::CatchShakes(0, 100, 1, 1.5f, 2, none), 0);
  EXPECT_EQ(none.Draws(), 0);
}

TEST(BattleRulesTest, EscapeOddsWrapAtTwoHundredFiftySix) {
  struct Case {
    int p, e, attempts, f;
  };
  // Equal speeds start at 128 and an attempt adds 30: the first gives 158, and the fifth reaches
  // 278, which wraps to 22.
  const Case cases[] = {{50, 50, 1, 158}, {50, 50, 5, 22}, {50, 100, 2, 124}};
  for (const Case& c : cases) EXPECT_EQ(BattleRules::EscapeOdds(c.p, c.e, c.attempts), c.f);
  engine::ScriptedRandom none;
  EXPECT_TRUE(BattleRules::TryEscape(51, 50, 9, none));  // strictly faster: no draw
  engine::ScriptedRandom r;
  // The odds here are 158 and the draw must be below them, so 157 escapes and 158 does not.
  r.Int(157).Int(158);
  EXPECT_TRUE(BattleRules::TryEscape(50, 50, 1, r));
  EXPECT_FALSE(BattleRules::TryEscape(50, 50, 1, r));
}

TEST(BattleRulesTest, GrassStepNeedsTenOrLessAndFiveSteps) {
  struct Case {
    int steps, draw;
    bool battle;
  };
  const Case cases[] = {{5, 10, true}, {5, 11, false}, {4, 1, false}, {100, 1, true}};
  for (const Case& c : cases) {
    engine::ScriptedRandom r;
    r.Int(c.draw);
    EXPECT_EQ(BattleRules::GrassStepEncounters(c.steps, r), c.battle);
  }
}

TEST(BattleRulesTest, WalkUpStopsOneTileShortRoundingHalvesToEven) {
  struct Case {
    engine::Vec2 v, expected;
  };
  // One unit is taken off the length, then each axis is rounded: (3, 4) has length 5 and becomes
  // (2.4, 3.2), so (2, 3). -2.5 becomes -1.5, a half, which goes to the even -2.
  const Case cases[] = {{{4, 0}, {3, 0}},
                        {{0, -5}, {0, -4}},
                        {{3, 4}, {2, 3}},
                        {{1, 0}, {0, 0}},
                        {{-2.5f, 0}, {-2, 0}}};
  for (const Case& c : cases) {
    const engine::Vec2 got = BattleRules::WalkUpOffset(c.v);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
  }
  EXPECT_EQ(BattleRules::RoundHalfToEven(2.5f), 2.f);
  EXPECT_EQ(BattleRules::RoundHalfToEven(3.5f), 4.f);
  EXPECT_EQ(BattleRules::RoundHalfToEven(-0.5f), 0.f);
}

TEST(BattleRulesTest, EffectivenessMessagesKeepZeroAsNotVeryEffective) {
  EXPECT_EQ(BattleRules::EffectivenessMessage(2), "It's super effective!");
  EXPECT_EQ(BattleRules::EffectivenessMessage(0.5f), "Not very effective.");
  EXPECT_EQ(BattleRules::EffectivenessMessage(0), "Not very effective.");
  EXPECT_EQ(BattleRules::EffectivenessMessage(1), "");
}

game::ZephletBase kA, kB;

// A row is a weight and a pair of levels. A second level of 0 means the first is used as it is,
// without a level draw.
game::EncounterTable Table(std::initializer_list<std::pair<int, std::pair<int, int>>> rows) {
  game::EncounterTable t;
  bool first = true;
  for (const auto& [weight, levels] : rows) {
    t.rows.push_back({first ? &kA : &kB, levels.first, levels.second, weight, 0, 0});
    first = false;
  }
  t.ComputeRanges();
  return t;
}

TEST(EncounterTableTest, BoundariesGoToTheEarlierRow) {
  const game::EncounterTable t = Table({{60, {5, 0}}, {40, {3, 6}}});
  engine::Log log;
  struct Case {
    int draw;
    const game::ZephletBase* species;
  };
  const Case cases[] = {{0, &kA}, {60, &kA}, {61, &kB}, {100, &kB}};
  for (const Case& c : cases) {
    engine::ScriptedRandom r;
    r.Int(c.draw);
    if (c.species == &kB) r.Int(4);
    const game::WildPick pick = t.Draw(r, log);
    EXPECT_EQ(pick.species, c.species) << c.draw;
    EXPECT_EQ(pick.level, c.species == &kA ? 5 : 4);
  }
}

TEST(EncounterTableTest, UncoveredDrawsFallBackToARandomRowAndLog) {
  const game::EncounterTable t = Table({{30, {5, 0}}, {20, {7, 0}}});
  std::vector<std::string> lines;
  engine::Log log;
  log.AddListener([&](const engine::LogEntry& e) { lines.push_back(e.message); });
  engine::ScriptedRandom r;
  // The weights cover 50, so 75 hits no row; the second draw then picks row index 1.
  r.Int(75).Int(1);
  const game::WildPick pick = t.Draw(r, log);
  EXPECT_EQ(pick.species, &kB);
  EXPECT_EQ(pick.level, 7);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Set Mon Rates");
}

TEST(EncounterTableTest, WaterDrawsStartAtOne) {
  // A row of weight 0 can still be hit by a grass draw of 0, while a water draw of 1 goes past it.
  const game::EncounterTable t = Table({{0, {5, 0}}, {100, {8, 0}}});
  engine::Log log;
  engine::ScriptedRandom grass;
  grass.Int(0);
  EXPECT_EQ(t.Draw(grass, log, game::EncounterTable::kGrassLowest).species, &kA);
  engine::ScriptedRandom water;
  water.Int(1);
  EXPECT_EQ(t.Draw(water, log, game::EncounterTable::kWaterLowest).species, &kB);
  engine::ScriptedRandom bad;
  bad.Int(0);  // 0 is outside a water draw
  EXPECT_THROW(t.Draw(bad, log, game::EncounterTable::kWaterLowest), std::exception);
}

TEST(EncounterTableTest, EmptyTablesOfferNothing) {
  engine::Log log;
  engine::ScriptedRandom none;
  EXPECT_EQ(game::EncounterTable{}.Draw(none, log).species, nullptr);
  EXPECT_EQ(game::EncounterTable::DrawNight({}, none, log).species, nullptr);
}

TEST(EncounterTableTest, NightDrawTakesTheLevelRowsHighestLevel) {
  const game::EncounterTable t = Table({{60, {5, 0}}, {40, {3, 6}}});
  engine::Log log;
  engine::ScriptedRandom r;
  // The two draws are separate: index 0 picks the species row and index 1 the level row, so kA
  // comes with the other row's top level 6.
  r.Int(0).Int(1);
  const game::WildPick pick = game::EncounterTable::DrawNight({&t.rows[0], &t.rows[1]}, r, log);
  EXPECT_EQ(pick.species, &kA);
  EXPECT_EQ(pick.level, 6);
}

}  // namespace
