/*
 * Checks the status conditions from the lookup table up to their effect on a monster's turn. Tests
 * set a persistent or a volatile condition, run the before-move, after-turn, heal or battle-over
 * call, and compare the queued messages, HP and what is left in the two slots. Random results are
 * scripted: values go into the generator in the order the code will draw them, so they must be
 * queued before the call that uses them. Setting a condition queues a message of its own, which is
 * why many tests clear the queue before the part they measure.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "game/zephlets/ConditionsDB.h"

using game::ConditionID;
using game::ConditionsDB;
using game::Zephlet;
using zephtest::Messages;
using Strings = std::vector<std::string>;

// The database has to stay the first member, since mon is built from a species looked up in it.
class Conditions : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  // Testling at level 5 with HP aptitude 0: MaxHP 17.
  Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Testling"), 5);
  engine::ScriptedRandom rng;

  // A nickname that differs from the species name shows which of the two a message uses.
  void Nick() { mon.nickname = "Pip"; }
};

// The size is fixed on purpose: adding a condition to the table means changing the count here too.
// The id none has no entry.
TEST(ConditionTable, EveryEntryKeyedByItsOwnId) {
  const auto& table = ConditionsDB::Conditions();
  EXPECT_EQ(table.size(), 12u);
  EXPECT_EQ(table.count(ConditionID::none), 0u);
  // Other code compares the Id of a condition found through the table, so an entry filed under
  // another id would be taken for the wrong condition.
  for (const auto& [id, c] : table) EXPECT_EQ(c.Id, id);
}

TEST(ConditionTable, StatusTextAndCatchBonus) {
  struct Case {
    ConditionID id;
    const char* text;
    float bonus;
  };
  // Sleep and freeze double the bonus, poison, burn and paralysis give one and a half, and the
  // remaining two leave it at 1.
  for (Case c : {Case{ConditionID::psn, "PSN", 1.5f}, Case{ConditionID::brn, "BRN", 1.5f},
                 Case{ConditionID::slp, "SLP", 2}, Case{ConditionID::par, "PAR", 1.5f},
                 Case{ConditionID::frz, "FRZ", 2}, Case{ConditionID::con, "CON", 1},
                 Case{ConditionID::sandstorm, "SANDSTORM", 1}}) {
    const game::Condition* cond = ConditionsDB::Get(c.id);
    ASSERT_NE(cond, nullptr);
    EXPECT_EQ(ConditionsDB::GetStatusText(cond), c.text);
    EXPECT_FLOAT_EQ(ConditionsDB::GetStatusBonus(cond), c.bonus);
  }
  // A null condition is a valid argument and stands for no status, with the neutral bonus 1.
  EXPECT_EQ(ConditionsDB::GetStatusText(nullptr), "");
  EXPECT_FLOAT_EQ(ConditionsDB::GetStatusBonus(nullptr), 1);
}

// The start message names the species (not the nickname), after the on-start hook's text.
TEST_F(Conditions, StartMessages) {
  // The draws are what setting the condition takes from the generator. For sleep the 2 comes back
  // in the message as the number of moves; for confusion the 3 is drawn but not announced.
  struct Case {
    ConditionID id;
    bool isVolatile;
    std::vector<int> draws;
    Strings messages;
  };
  const std::vector<Case> cases = {
      {ConditionID::psn, false, {}, {"Testling  has been poisoned"}},
      {ConditionID::brn, false, {}, {"Testling  has been burned"}},
      {ConditionID::slp, false, {2}, {"Will be asleep for 2 moves", "Testling  fell asleep"}},
      {ConditionID::par, false, {}, {"Testling  has been paralyzed"}},
      {ConditionID::frz, false, {}, {"Testling  has been frozen"}},
      {ConditionID::con, true, {3}, {"Testling  has been confused"}},
      {ConditionID::debuff, true, {}, {"Testling  removed all status effects."}},
      {ConditionID::refresh, true, {}, {"Testling  removed all stat changes."}},
  };
  Nick();
  for (const Case& c : cases) {
    // Each case works on a fresh copy, because a monster that already has a status ignores the
    // next one.
    Zephlet m = mon;
    engine::ScriptedRandom r;
    for (int d : c.draws) r.Int(d);
    if (c.isVolatile) {
      m.SetVolatileStatus(c.id, r);
    } else {
      m.SetStatus(c.id, r);
    }
    EXPECT_EQ(Messages(m), c.messages) << game::ConditionIDName(c.id);
    // Nothing may be left over: a leftover value would mean the condition drew less often than the
    // case says.
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

// The first status wins. The refused one leaves no message and raises no event, so a caller can't
// learn of the refusal from either.
TEST_F(Conditions, SecondStatusIsIgnoredSilently) {
  mon.SetStatus(ConditionID::psn, rng);
  mon.StatusChanges.clear();
  int raised = 0;
  // Subscribed after the first status is set, so the counter sees just the refused attempt.
  mon.OnStatusChanged.Subscribe([&] { ++raised; });
  mon.SetStatus(ConditionID::brn, rng);
  EXPECT_EQ(mon.Status()->Id, ConditionID::psn);
  EXPECT_TRUE(mon.StatusChanges.empty());
  EXPECT_EQ(raised, 0);
}

// The event belongs to the persistent slot: paralysis raises it to 1, the volatile debuff leaves
// it at 1, and the cure brings it to 2.
TEST_F(Conditions, StatusEventOnSetAndCureOnly) {
  int raised = 0;
  mon.OnStatusChanged.Subscribe([&] { ++raised; });
  mon.SetStatus(ConditionID::par, rng);
  EXPECT_EQ(raised, 1);
  mon.SetVolatileStatus(ConditionID::debuff, rng);
  EXPECT_EQ(raised, 1);
  mon.CureStatus();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(mon.Status(), nullptr);
}

// Losses are whole numbers: from a MaxHP of 17, poison takes 2 and leaves 15, burn takes 1 and
// leaves 16.
TEST_F(Conditions, AfterTurnDamageTruncates) {
  struct Case {
    ConditionID id;
    int maxHp;
    int loss;
    const char* message;
  };
  for (Case c : {Case{ConditionID::psn, 17, 2, "Pip hurt itself due to poison"},
                 Case{ConditionID::brn, 17, 1, "Pip hurt itself due to burn"}}) {
    Zephlet m = mon;
    m.nickname = "Pip";
    m.SetStatus(c.id, rng);
    m.StatusChanges.clear();
    // Stops the test if MaxHP differs, since the losses in the table hold for 17 alone: 45 * 5 /
    // 100 truncates to 2, plus level 5, plus 10.
    ASSERT_EQ(m.MaxHP(), c.maxHp);
    m.OnAfterTurn();
    EXPECT_EQ(m.HP(), c.maxHp - c.loss);
    EXPECT_TRUE(m.HpChanged());
    EXPECT_EQ(Messages(m), Strings{c.message});
  }
}

// The draw of 1 is the sleep time. The first call finds 1, counts it down and loses the move; the
// second finds 0, wakes the monster and lets it act in that same call.
TEST_F(Conditions, SleepOneTurnThenWakes) {
  Nick();
  rng.Int(1);
  mon.SetStatus(ConditionID::slp, rng);
  mon.StatusChanges.clear();
  EXPECT_FALSE(mon.OnBeforeMove(rng));
  EXPECT_TRUE(mon.OnBeforeMove(rng));
  EXPECT_EQ(Messages(mon), (Strings{"Pip is sleeping", "Pip woke up"}));
  EXPECT_EQ(mon.Status(), nullptr);
}

// Before-turn hooks as a table: the draw, whether the monster acts, what is queued, and
// whether the condition is still there afterwards.
struct BeforeTurnCase {
  ConditionID id;
  bool isVolatile;
  // Queued before the condition is set, as confusion draws its length at that moment.
  int startDraw;  // -1: none
  // Queued after the condition is set, for the check made inside OnBeforeMove.
  std::vector<int> draws;
  bool acts;
  Strings messages;
  bool remains;
};

// Conditions already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BeforeTurn : public Conditions, public testing::WithParamInterface<BeforeTurnCase> {};

TEST_P(BeforeTurn, Outcome) {
  const auto& c = GetParam();
  Nick();
  if (c.startDraw >= 0) rng.Int(c.startDraw);
  if (c.isVolatile) {
    mon.SetVolatileStatus(c.id, rng);
  } else {
    mon.SetStatus(c.id, rng);
  }
  // Drops the start message, so c.messages lists just what the before-move hook queues.
  mon.StatusChanges.clear();
  for (int d : c.draws) rng.Int(d);
  EXPECT_EQ(mon.OnBeforeMove(rng), c.acts);
  EXPECT_EQ(Messages(mon), c.messages);
  // The two kinds live in separate slots, so the flag also picks which one to look at.
  EXPECT_EQ((c.isVolatile ? mon.VolatileStatus() : mon.Status()) != nullptr, c.remains);
  EXPECT_EQ(rng.Remaining(), 0u);
}

// A draw of 1 is the good outcome for freeze (thaws and acts) and confusion (acts), but the bad
// one for paralysis (can't move). Debuff and refresh both cost the move without a draw or a
// message; debuff then removes itself while refresh stays. Texts are compared exactly, spaces
// included.
INSTANTIATE_TEST_SUITE_P(
    Table, BeforeTurn,
    testing::Values(
        BeforeTurnCase{
            ConditionID::par, false, -1, {1}, false, {"Pip's paralyzed and can't move"}, true},
        BeforeTurnCase{ConditionID::par, false, -1, {4}, true, {}, true},
        BeforeTurnCase{
            ConditionID::frz, false, -1, {1}, true, {"Pip is not frozen anymore"}, false},
        BeforeTurnCase{ConditionID::frz, false, -1, {3}, false, {}, true},
        BeforeTurnCase{ConditionID::con, true, 2, {1}, true, {}, true},
        BeforeTurnCase{ConditionID::con,
                       true,
                       2,
                       {2},
                       false,
                       {"Pip is confused", " It hurt iteself due to confusion"},
                       true},
        BeforeTurnCase{ConditionID::debuff, true, -1, {}, false, {}, false},
        BeforeTurnCase{ConditionID::refresh, true, -1, {}, false, {}, true}));

// The first 2 is the length, the second fails the check and makes the monster hit itself. The
// division truncates: 17 / 8 is 2, so HP ends at 15.
TEST_F(Conditions, ConfusionHitsForAnEighth) {
  rng.Int(2).Int(2);
  mon.SetVolatileStatus(ConditionID::con, rng);
  mon.OnBeforeMove(rng);
  EXPECT_EQ(mon.HP(), mon.MaxHP() - mon.MaxHP() / 8);
}

// The first 1 is the length and the second passes the check on the first call, which uses up the
// time. The next call finds none left, ends the confusion and still lets the monster act.
TEST_F(Conditions, ConfusionOfOneTurnShakesOffOnTheNext) {
  Nick();
  rng.Int(1).Int(1);
  mon.SetVolatileStatus(ConditionID::con, rng);
  mon.StatusChanges.clear();
  EXPECT_TRUE(mon.OnBeforeMove(rng));
  EXPECT_TRUE(mon.OnBeforeMove(rng));
  EXPECT_EQ(Messages(mon), Strings{"Pip shook off confusion!"});
  EXPECT_EQ(mon.VolatileStatus(), nullptr);
}

// The volatile hook runs even when the persistent one already stopped the monster.
TEST_F(Conditions, HookOrderPersistentThenVolatile) {
  Nick();
  // Sleep is set first and so takes the 3; confusion gets the 2.
  rng.Int(3).Int(2);
  mon.SetStatus(ConditionID::slp, rng);
  mon.SetVolatileStatus(ConditionID::con, rng);
  mon.StatusChanges.clear();
  rng.Int(1);  // confusion's own check lets it act
  // One hook saying no is enough: sleep blocks the move although confusion's check passes. Both
  // timers still go down by one, from 3 to 2 and from 2 to 1.
  EXPECT_FALSE(mon.OnBeforeMove(rng));
  EXPECT_EQ(Messages(mon), Strings{"Pip is sleeping"});
  EXPECT_EQ(mon.StatusTime, 2);
  EXPECT_EQ(mon.VolatileStatusTime, 1);
}

// One before-move call empties the poison slot and then its own, at the price of that turn's move.
TEST_F(Conditions, DebuffClearsBothSlots) {
  mon.SetStatus(ConditionID::psn, rng);
  mon.SetVolatileStatus(ConditionID::debuff, rng);
  EXPECT_FALSE(mon.OnBeforeMove(rng));
  EXPECT_EQ(mon.Status(), nullptr);
  EXPECT_EQ(mon.VolatileStatus(), nullptr);
}

TEST_F(Conditions, RefreshResetsStagesEveryTurn) {
  mon.SetVolatileStatus(ConditionID::refresh, rng);
  // Two passes show that refresh is still active after its first turn: a stage of 2 gained in
  // between is back at 0 each time.
  for (int turn = 0; turn < 2; ++turn) {
    mon.ApplyBoosts({{game::Stat::Attack, 2}});
    EXPECT_FALSE(mon.OnBeforeMove(rng));
    EXPECT_EQ(mon.GetStatBoost(game::Stat::Attack), 0);
  }
}

TEST_F(Conditions, HealKeepsVolatileButCuresStatusAndPp) {
  mon.SetStatus(ConditionID::psn, rng);
  rng.Int(2);
  mon.SetVolatileStatus(ConditionID::con, rng);
  mon.SetHP(1);
  mon.Moves()[0].SetPP(0);
  // Counting starts after SetHP(1), which raises the event itself. Heal then restores HP and PP
  // and cures the poison, yet raises the HP event once.
  int hpEvents = 0;
  mon.OnHPChanged.Subscribe([&] { ++hpEvents; });
  mon.Heal();
  EXPECT_EQ(mon.HP(), mon.MaxHP());
  EXPECT_EQ(mon.Status(), nullptr);
  EXPECT_NE(mon.VolatileStatus(), nullptr);
  EXPECT_EQ(mon.Moves()[0].PP(), mon.Moves()[0].Base().pp);
  EXPECT_EQ(hpEvents, 1);
}

// The reverse of Heal: the end of a battle drops confusion and the stat stages but leaves the burn
// in place.
TEST_F(Conditions, BattleOverDropsVolatileAndStages) {
  rng.Int(2);
  mon.SetVolatileStatus(ConditionID::con, rng);
  mon.SetStatus(ConditionID::brn, rng);
  mon.ApplyBoosts({{game::Stat::Evasion, -3}});
  mon.OnBattleOver();
  EXPECT_EQ(mon.VolatileStatus(), nullptr);
  EXPECT_NE(mon.Status(), nullptr);
  EXPECT_EQ(mon.GetStatBoost(game::Stat::Evasion), 0);
}
