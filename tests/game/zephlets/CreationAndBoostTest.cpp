/*
 * Pins how a monster is created and how its HP and stat stages answer to changes. Scripted random
 * numbers feed the factories, so the tests know which draw lands where, and Remaining() shows
 * whether all were used. The boost tests start from a level 40 monster built without draws and
 * read its queued messages back as strings. The last test ties both halves together: a used
 * monster made over in place must equal a fresh one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ZephletTestSupport.h"
#include "game/zephlets/ZephletHandle.h"
#include "game/zephlets/ZephletRecord.h"

using game::Stat;
using game::Zephlet;
using Strings = std::vector<std::string>;

class Creation : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  // Refers into db, so db has to be declared before it and must not be replaced while a test runs.
  const game::ZephletBase& testling = *db.FindSpecies("Testling");
};

// Draw order of a newborn: HP, Attack, Defense, SpAttack, SpDefense, Speed, then the rare roll.
TEST_F(Creation, NewbornDrawsAptitudesThenRareRoll) {
  engine::ScriptedRandom rng;
  // The six aptitudes all differ, so two draws taken in the wrong order would show up in the
  // checks below. 777 is the roll that makes a monster rare.
  rng.Int(21).Int(1).Int(2).Int(3).Int(4).Int(0).Int(777);
  Zephlet mon = Zephlet::CreateNew(testling, 60, rng, "7/4/24");
  EXPECT_EQ(rng.Remaining(), 0u);
  EXPECT_EQ(mon.GetAptitude(Stat::HP), 21);
  EXPECT_EQ(mon.GetAptitude(Stat::Attack), 1);
  EXPECT_EQ(mon.GetAptitude(Stat::SpDefense), 4);
  EXPECT_EQ(mon.GetAptitude(Stat::Speed), 0);
  EXPECT_TRUE(mon.isRare);
  EXPECT_EQ(mon.catchDate, "7/4/24");
  EXPECT_EQ(mon.Exp(), 0);
  EXPECT_EQ(mon.HP(), mon.MaxHP());
  EXPECT_EQ(mon.masteries, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Creation, RareOnlyOnTheOneNumber) {
  // 776 and 778 sit right beside the rare number, so a test for "at most" or "at least" 777
  // instead of equality would fail here.
  for (int roll : {0, 776, 778, 3071}) {
    engine::ScriptedRandom rng;
    for (int i = 0; i < 6; ++i) rng.Int(0);
    rng.Int(roll);
    EXPECT_FALSE(Zephlet::CreateNew(testling, 5, rng, "").isRare) << roll;
  }
}

TEST_F(Creation, WithoutBirthRulesNoRareRollAndNoDate) {
  engine::ScriptedRandom rng;
  // Only six numbers are scripted, one for each aptitude; there is none left for a rare roll.
  for (int i = 0; i < 6; ++i) rng.Int(5);
  Zephlet mon = Zephlet::Create(testling, 5, rng);
  EXPECT_EQ(rng.Remaining(), 0u);
  EXPECT_FALSE(mon.isRare);
  EXPECT_TRUE(mon.catchDate.empty());
  EXPECT_EQ(mon.GetAptitude(Stat::Defense), 5);
}

// The first four eligible moves in list order, not the latest four.
TEST_F(Creation, LearnsFirstFourEligibleMoves) {
  struct Case {
    int level;
    Strings moves;
  };
  // Level 20 loses Normal Move 4 although it was known at level 3: Normal Move 2 stands before it
  // in the list, has become eligible by then and takes the fourth place.
  for (const Case& c :
       {Case{1, {"Normal Move 0", "Normal Move 1"}},
        Case{3, {"Normal Move 0", "Normal Move 1", "Fire Move 0", "Normal Move 4"}},
        Case{20, {"Normal Move 0", "Normal Move 1", "Fire Move 0", "Normal Move 2"}}}) {
    Zephlet mon = zephtest::MakeMon(testling, c.level);
    Strings names;
    for (auto& m : mon.Moves()) names.push_back(m.Base().moveName);
    EXPECT_EQ(names, c.moves) << "level " << c.level;
    for (auto& m : mon.Moves()) EXPECT_EQ(m.PP(), m.Base().pp);
  }
}

TEST(CatchDate, NoLeadingZerosForMonthAndDay) {
  EXPECT_EQ(game::FormatCatchDate(7, 4, 2024), "7/4/24");
  // The year is cut to two digits but keeps its zero, so 2005 ends as 05.
  EXPECT_EQ(game::FormatCatchDate(12, 31, 2005), "12/31/05");
}

class Boosts : public Creation {
 protected:
  Zephlet mon = zephtest::MakeMon(testling, 40);  // MaxHP 18 + 40 + 10 = 68
  void SetUp() override { mon.nickname = "Pip"; }
};

TEST_F(Boosts, HpBoostsInWholeHundreds) {
  struct Case {
    int startHp;
    int boost;
    int hp;
    const char* message;
  };
  // The change is the current HP times boost / 100 in whole numbers: 50 gives 0, 100 takes 30 to
  // 60. From 40 the result would be 80 and is cut to MaxHP 68, yet the message still names the
  // full 40. A boost of 0 gets the damage wording.
  for (Case c : {Case{30, 50, 30, "Pip gained 0 hp"}, Case{30, 100, 60, "Pip gained 30 hp"},
                 Case{40, 100, 68, "Pip gained 40 hp"}, Case{30, -100, 0, "Pip took 30 damage"},
                 Case{30, -50, 30, "Pip took 0 damage"}, Case{30, 0, 30, "Pip took 0 damage"}}) {
    Zephlet m = mon;
    m.SetHP(c.startHp);
    // SetHP raises the flag itself, so it is cleared here; otherwise the check below would pass
    // without the boost doing anything.
    m.ClearHpChanged();
    m.ApplyBoosts({{Stat::HP, c.boost}});
    EXPECT_EQ(m.HP(), c.hp) << c.boost;
    EXPECT_TRUE(m.HpChanged());
    EXPECT_EQ(zephtest::Messages(m), Strings{c.message});
  }
}

TEST_F(Boosts, StagesClampButStillAnnounce) {
  // SpAttack would reach 8 and stops at 6, Evasion stops at -6. The second SpAttack boost changes
  // nothing any more but still queues its own message.
  mon.ApplyBoosts(
      {{Stat::SpAttack, 6}, {Stat::SpAttack, 2}, {Stat::Evasion, -7}, {Stat::Speed, -1}});
  EXPECT_EQ(mon.GetStatBoost(Stat::SpAttack), 6);
  EXPECT_EQ(mon.GetStatBoost(Stat::Evasion), -6);
  EXPECT_EQ(mon.GetStatBoost(Stat::Speed), -1);
  EXPECT_EQ(zephtest::Messages(mon), (Strings{"Pip's SpAttack rose!", "Pip's SpAttack rose!",
                                              "Pip's Evasion fell!", "Pip's Speed fell!"}));
  mon.ResetStatBoosts();
  for (int s = 0; s <= static_cast<int>(Stat::Evasion); ++s) {
    EXPECT_EQ(mon.GetStatBoost(static_cast<Stat>(s)), 0);
  }
}

TEST_F(Boosts, StagesDoNotChangeStatistics) {
  int attack = mon.Attack();
  mon.ApplyBoosts({{Stat::Attack, 6}});
  EXPECT_EQ(mon.Attack(), attack);
}

// One rule for the HP signal: every call that sets HP raises HpChanged and OnHPChanged once,
// also when the clamp keeps the value (a hit on a fainted monster still flashes). Damage used
// to set only the flag and healing only the event. Nothing else raises them.
TEST_F(Boosts, EveryHpChangeSetsTheFlagAndRaisesTheEventOnce) {
  struct Case {
    const char* what;
    std::function<void(Zephlet&)> act;
    int hp;  // after the act, from 30 of 68
    bool signals;
  };
  // An empty script, because setting psn is expected to draw no random number.
  engine::ScriptedRandom none;
  const game::ZephletBase& bigheart = *db.FindSpecies("Bigheart");
  const Case cases[] = {
      {"DecreaseHP", [](Zephlet& m) { m.DecreaseHP(10); }, 20, true},
      {"DecreaseHP past 0", [](Zephlet& m) { m.DecreaseHP(1000); }, 0, true},
      {"DecreaseHP 0", [](Zephlet& m) { m.DecreaseHP(0); }, 30, true},
      {"IncreaseHP past max", [](Zephlet& m) { m.IncreaseHP(1000); }, 68, true},
      {"SetHP", [](Zephlet& m) { m.SetHP(-5); }, 0, true},
      {"Heal", [](Zephlet& m) { m.Heal(); }, 68, true},
      {"HP boost",
       [](Zephlet& m) {
         m.ApplyBoosts({{Stat::HP, -100}});
       },
       0, true},
      {"level-up",
       [](Zephlet& m) {
         // However much Exp is set here, the single CheckForLevelUp call moves HP by 1, from 30 to
         // 31, and signals once.
         m.SetExp(1000000);
         m.CheckForLevelUp();
       },
       31, true},
      {"stage boost",
       [](Zephlet& m) {
         m.ApplyBoosts({{Stat::Attack, 1}});
       },
       30, false},
      {"status", [&](Zephlet& m) { m.SetStatus(game::ConditionID::psn, none); }, 30, false},
      {"cure", [](Zephlet& m) { m.CureStatus(); }, 30, false},
      {"learn", [&](Zephlet& m) { m.LearnMove(*bigheart.learnableMoves[0].moveBase); }, 30, false},
  };
  for (const Case& c : cases) {
    Zephlet m = mon;
    m.SetHP(30);
    m.ClearHpChanged();
    int events = 0;
    // Subscribed after the SetHP(30) above, so the setup's own event is not counted.
    m.OnHPChanged.Subscribe([&] { ++events; });
    c.act(m);
    EXPECT_EQ(m.HP(), c.hp) << c.what;
    EXPECT_EQ(m.HpChanged(), c.signals) << c.what;
    EXPECT_EQ(events, c.signals ? 1 : 0) << c.what;
  }
}

// The battle's wild monster is made over in place: it must read exactly as a newborn made
// with the same draws, and lose whatever pointed at the old one.
TEST_F(Creation, RenewedMonsterIsTheNewbornOfTheSameDraws) {
  // Used twice, so that the newborn and the renewed monster see the same seven numbers; the last
  // one makes both rare.
  const auto script = [](engine::ScriptedRandom& rng) {
    rng.Int(3).Int(14).Int(0).Int(21).Int(7).Int(9).Int(777);
  };
  engine::ScriptedRandom first;
  script(first);
  const Zephlet born = Zephlet::CreateNew(testling, 12, first, "3/9/26");

  engine::ScriptedRandom old;
  for (int i = 0; i < 7; ++i) old.Int(1);
  // The old monster gets another level, date, nickname, Exp, status, boost and mastery than the
  // newborn, so anything Renew leaves behind shows in the comparisons below.
  Zephlet mon = Zephlet::CreateNew(*db.FindSpecies("Testling"), 60, old, "1/1/20");
  mon.nickname = "Old";
  mon.GainExp(500);
  mon.DecreaseHP(10);
  engine::ScriptedRandom none;
  mon.SetStatus(game::ConditionID::psn, none);
  mon.ApplyBoosts({{Stat::Attack, 2}});
  mon.masteries[1] = 4;
  mon.hasPet = true;
  int heard = 0;
  mon.OnHPChanged.Subscribe([&heard] { ++heard; });
  game::ZephletHandle handle(mon);

  engine::ScriptedRandom again;
  script(again);
  mon.Renew(testling, 12, again, "3/9/26");
  EXPECT_EQ(again.Remaining(), 0u);
  // The object still sits at the same address, but it counts as another monster now, so the old
  // handle has to read null.
  EXPECT_EQ(handle.Get(), nullptr);
  // A hit would raise OnHPChanged, so a count of 0 shows that the old subscriber is gone and that
  // Renew did not call it either. The point is given back afterwards, or the save data would
  // differ by 1 HP.
  mon.DecreaseHP(1);
  EXPECT_EQ(heard, 0);
  mon.IncreaseHP(1);
  engine::Log log;
  EXPECT_EQ(game::ZephletRecord::GetZephletSaveData(mon, log),
            game::ZephletRecord::GetZephletSaveData(born, log));
  EXPECT_EQ(mon.GetNickName(), born.GetNickName());
  EXPECT_TRUE(mon.StatusChanges.empty());
  EXPECT_EQ(mon.Status(), nullptr);
  EXPECT_EQ(mon.GetStatBoost(Stat::Attack), 0);
  EXPECT_EQ(mon.Attack(), born.Attack());
}
