/*
 * Checks two text forms of monsters: a short party text read into species and levels, and a JSON
 * dump written from a monster. Parse looks species up in the database loaded for each test, and
 * CreateMonsters then builds the monsters with a random source and a catch date. The dump tests
 * parse the written JSON again, so they pin keys and values, not spacing.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletDump.h"

using game::PartyText;

class Party : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
};

TEST_F(Party, ParsesNamesInAnyCase) {
  PartyText party = PartyText::Parse("testling:5,BIGHEART:150,Fourthling:1", db);
  ASSERT_TRUE(party.Ok()) << party.error;
  ASSERT_EQ(party.entries.size(), 3u);
  EXPECT_EQ(party.entries[0].species->monName, "Testling");
  EXPECT_EQ(party.entries[1].level, 150);
  EXPECT_EQ(party.entries[2].species->monID, 4);
}

// Levels 0 and 151 sit just outside the accepted range, a trailing comma makes an empty last entry
// reported as '', and seven entries break the limit of six.
TEST_F(Party, ErrorsNameTheBadEntry) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  for (Case c :
       {Case{"", "empty"}, Case{"Testling", "'Testling'"}, Case{"Nobody:5", "Nobody"},
        Case{"Testling:5,Testling:x", "Testling:x"}, Case{"Testling:0", "Testling:0"},
        Case{"Testling:151", "151"}, Case{"Testling:5,", "''"},
        Case{"Testling:1,Testling:1,Testling:1,Testling:1,Testling:1,Testling:1,Testling:1",
             "at most 6"}}) {
    PartyText party = PartyText::Parse(c.text, db);
    EXPECT_FALSE(party.Ok()) << c.text;
    EXPECT_NE(party.error.find(c.mentions), std::string::npos) << party.error;
    // One bad entry discards the good ones too: "Testling:5,Testling:x" leaves no entries at all.
    EXPECT_TRUE(party.entries.empty());
  }
}

TEST_F(Party, MonstersAreHealedNewborns) {
  engine::SeededRandom rng(3);
  auto mons = PartyText::Parse("Testling:20,Fourthling:7", db).CreateMonsters(rng, "5/6/25");
  ASSERT_EQ(mons.size(), 2u);
  for (auto& m : mons) {
    EXPECT_EQ(m.HP(), m.MaxHP());
    EXPECT_EQ(m.Status(), nullptr);
    EXPECT_EQ(m.catchDate, "5/6/25");
    EXPECT_TRUE(m.HasAptitudes());
    for (auto& mv : m.Moves()) EXPECT_EQ(mv.PP(), mv.Base().pp);
  }
  EXPECT_EQ(mons[1].Level(), 7);
}

TEST_F(Party, DumpCarriesTheMonster) {
  game::Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Fourthling"), 12);
  mon.nickname = "Pip";
  mon.SetHP(9);
  mon.SetExp(44);
  // PP 3 differs from the maximum of 35, so a dump that swapped "pp" and "maxPp" would fail.
  mon.Moves()[0].SetPP(3);
  engine::ScriptedRandom rng;
  mon.SetStatus(game::ConditionID::par, rng);
  engine::JsonWriter out;
  game::WriteZephletDump(mon, out);
  engine::DataNode d = engine::DataNode::Parse(out.str(), "dump");
  EXPECT_EQ(d["species"].AsString(), "Fourthling");
  EXPECT_EQ(d["name"].AsString(), "Pip");
  EXPECT_EQ(d["level"].AsInt(), 12);
  EXPECT_EQ(d["hp"].AsInt(), 9);
  EXPECT_EQ(d["maxHp"].AsInt(), mon.MaxHP());
  EXPECT_EQ(d["exp"].AsInt(), 44);
  EXPECT_EQ(d["status"].AsString(), "PAR");
  ASSERT_EQ(d["moves"].Size(), 2u);
  EXPECT_EQ(d["moves"][0]["name"].AsString(), "Fire Move 3");
  EXPECT_EQ(d["moves"][0]["pp"].AsInt(), 3);
  EXPECT_EQ(d["moves"][0]["maxPp"].AsInt(), 35);
}

// Bareling knows no moves here, yet "moves" must still read as a list of size 0. Without a
// nickname, "name" holds the species name.
TEST_F(Party, DumpOfNoStatusIsEmptyText) {
  game::Zephlet mon = zephtest::MakeMon(*db.FindSpecies("Bareling"), 3);
  engine::JsonWriter out;
  game::WriteZephletListDump({mon}, out);
  engine::DataNode d = engine::DataNode::Parse(out.str(), "dump");
  ASSERT_EQ(d.Size(), 1u);
  EXPECT_EQ(d[0]["status"].AsString(), "");
  EXPECT_EQ(d[0]["name"].AsString(), "Bareling");
  EXPECT_EQ(d[0]["moves"].Size(), 0u);
}
