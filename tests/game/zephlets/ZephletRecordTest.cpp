#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/ZephletRecord.h"

using game::Zephlet;
using game::ZephletRecord;

namespace {
// Species 4 nicknamed Pip, poisoned, knowing the fourth fire move and the first normal move.
const char* kExample = "4,Pip,3/7/24,12,31,1800,n,1,f3.20!n0.35,12.5.20.0.7.21,2.0.0,45,n,0";
}  // namespace

class Records : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  zephtest::LogCapture log;

  std::optional<Zephlet> Read(const std::string& record) {
    return ZephletRecord::Read(record, db, log.log);
  }
};

TEST_F(Records, ExampleReadsEveryField) {
  auto mon = Read(kExample);
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->Base().monID, 4);
  EXPECT_EQ(mon->nickname, "Pip");
  EXPECT_EQ(mon->catchDate, "3/7/24");
  EXPECT_EQ(mon->level, 12);
  EXPECT_EQ(mon->HP, 31);
  EXPECT_EQ(mon->exp, 1800);
  EXPECT_FALSE(mon->isRare);
  ASSERT_NE(mon->Status, nullptr);
  EXPECT_EQ(mon->Status->Id, game::ConditionID::psn);
  ASSERT_EQ(mon->Moves.size(), 2u);
  EXPECT_EQ(mon->Moves[0].Base().moveName, "Fire Move 3");
  EXPECT_EQ(mon->Moves[0].PP, 20);
  EXPECT_EQ(mon->Moves[1].PP, 35);
  EXPECT_EQ(mon->GetAptitude(game::Stat::HP), 12);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Speed), 21);
  EXPECT_EQ(mon->masteries, (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(mon->friendship, 45);
  EXPECT_FALSE(mon->hasPet);
  EXPECT_EQ(mon->isInFarm, 0);
  EXPECT_GT(mon->MaxHP(), 0);
  EXPECT_TRUE(log.lines.empty());
}

class RecordRoundTrip : public Records, public testing::WithParamInterface<const char*> {};

TEST_P(RecordRoundTrip, SameBytes) {
  auto mon = Read(GetParam());
  ASSERT_TRUE(mon);
  EXPECT_EQ(ZephletRecord::GetZephletSaveData(*mon), GetParam());
  EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RecordRoundTrip,
    testing::Values(
        kExample,
        "4,Pip,,12,31,1800,n,1,f3.20!n0.35,12.5.20.0.7.21,2.0.0,45,n,0",     // no date
        "4,,3/7/24,12,31,1800,n,1,f3.20!n0.35,12.5.20.0.7.21,2.0.0,45,n,0",  // no name
        "4,Pip,3/7/24,12,31,1800,n,1,,12.5.20.0.7.21,2.0.0,45,n,0",          // no moves
        "0,Zed9,12/25/23,60,0,216000,r,-1,n0.0!n1.1!f0.2!n2.3,0.0.0.0.0.0,90.61.3,500,y,2"));

TEST_F(Records, HpStaysAsStoredAfterLoad) {
  auto mon = Read("4,Pip,3/7/24,12,999,1800,n,-1,f3.20,1.1.1.1.1.1,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->HP, 999);
  EXPECT_EQ(mon->Status, nullptr);
}

TEST_F(Records, ThirteenFieldsMeansNotOnTheFarm) {
  auto mon = Read("4,Pip,3/7/24,12,31,1800,n,1,f3.20,12.5.20.0.7.21,2.0.0,45,y");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->isInFarm, 0);
  EXPECT_TRUE(mon->hasPet);
}

// A monster with no nickname used to be written with its species name, which then stuck
// after evolving. It is now written empty, and an old record carrying the species name
// reads as no nickname.
TEST_F(Records, NoNicknameWrittenEmptyAndOldSpeciesNameDropped) {
  auto old = Read("1,Bigheart,,12,31,0,n,-1,n0.35,0.0.0.0.0.0,0.0.0,0,n,0");
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->nickname.empty());
  std::string written = ZephletRecord::GetZephletSaveData(*old);
  EXPECT_EQ(written.substr(0, 3), "1,,");
  old->Evolve(old->Base().evolutions[0]);
  auto again = Read(ZephletRecord::GetZephletSaveData(*old));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetNickName(), "Smallheart");
}

// Each of these used to stop the whole load or index out of range.
struct BadRecord {
  const char* record;
  bool loads;
  size_t moves;
  const char* logged;
};

class BadRecords : public Records, public testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecords, LoggedAndSkipped) {
  const BadRecord& c = GetParam();
  auto mon = Read(c.record);
  EXPECT_EQ(mon.has_value(), c.loads);
  if (mon) {
    EXPECT_EQ(mon->Moves.size(), c.moves);
  }
  EXPECT_TRUE(log.Saw(c.logged)) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadRecords,
    testing::Values(
        BadRecord{"99,Pip,,5,10,0,n,-1,n0.35,0.0.0.0.0.0,0.0.0,0,n,0", false, 0,
                  "names no species"},
        BadRecord{"-1,Pip,,5,10,0,n,-1,n0.35,0.0.0.0.0.0,0.0.0,0,n,0", false, 0,
                  "names no species"},
        BadRecord{"x,Pip,,5,10,0,n,-1,n0.35,0.0.0.0.0.0,0.0.0,0,n,0", true, 1, "issue loading mon"},
        BadRecord{"4,Pip,,5,10,0,n", false, 0, "fields skipped"},
        BadRecord{"", false, 0, "fields skipped"},
        BadRecord{"4,Pip,,5,10,0,n,-1,f9.5!n0.35,0.0.0.0.0.0,0.0.0,0,n,0", true, 1,
                  "unknown move key"},
        BadRecord{"4,Pip,,5,10,0,n,-1,q7.5!n0.35,0.0.0.0.0.0,0.0.0,0,n,0", true, 1,
                  "unknown move key"},
        BadRecord{"4,Pip,,5,10,0,n,-1,n0!n1.3,0.0.0.0.0.0,0.0.0,0,n,0", true, 1, "has no PP"},
        BadRecord{"4,Pip,,5,10,0,n,-1,n0.1!n1.1!n2.1!n3.1!n4.1,0.0.0.0.0.0,0.0.0,0,n,0", true, 4,
                  "more than four moves"},
        BadRecord{"4,Pip,,5,10,0,n,-1,n0.35,1.2.3,0.0.0,0,n,0", true, 1, "too few aptitudes"},
        BadRecord{"4,Pip,,5,10,0,n,-1,n0.35,0.0.0.0.0.0,7,0,n,0", true, 1, "too few masteries"},
        BadRecord{"4,Pip,,5,10,0,n,42,n0.35,0.0.0.0.0.0,0.0.0,0,n,0", true, 1, "unknown condition"},
        BadRecord{"4,Pip,,5,10,0,n,-1,n0.x,0.0.0.0.0.0,0.0.0,0,n,0", true, 1,
                  "issue loading mon"}));

// Any number a record holds must be safe to compute with (the sanitizers catch overflow).
TEST_F(Records, ExtremeNumbersDoNotOverflow) {
  auto mon =
      Read("1,,,2147483647,2147483647,2147483647,n,-1,n0.2147483647,21.21.21.21.21.21,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->MaxHP(), INT32_MAX);
  EXPECT_FALSE(mon->CheckForLevelUp());
  mon->ApplyBoosts({{game::Stat::HP, 300}});
  mon->DecreaseHP(-5);
  EXPECT_EQ(mon->HP, INT32_MAX);
  mon->IncreaseHP(INT32_MIN);
  EXPECT_EQ(mon->HP, 0);
  auto low = Read("1,,,-2147483648,5,0,n,-1,,0.0.0.0.0.0,0.0.0,0,n,0");
  ASSERT_TRUE(low);
  EXPECT_TRUE(low->CheckForLevelUp());  // 0 experience is more than any negative total
  EXPECT_EQ(low->level, INT32_MIN + 1);
}

TEST_F(Records, EmptyMoveEntriesReadAsNoMove) {
  auto mon = Read("4,Pip,,5,10,0,n,-1,!n0.35!,0.0.0.0.0.0,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->Moves.size(), 1u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Records, NonNumericAptitudePartsReadAsZero) {
  auto mon = Read("4,Pip,,5,10,0,n,-1,n0.35,1.x.3.4.5.6,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Attack), 0);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Defense), 3);
}

TEST_F(Records, ListRecordJoinsWithPercent) {
  std::vector<Zephlet> none;
  EXPECT_EQ(ZephletRecord::GetAllZephletInListSaveData(none), "");
  std::vector<Zephlet> one;
  ZephletRecord::LoadAllZephletData(one, kExample, db, log.log);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(ZephletRecord::GetAllZephletInListSaveData(one), kExample);
  std::string two = std::string(kExample) + "%" + kExample;
  ZephletRecord::LoadAllZephletData(one, two, db, log.log);  // appends
  EXPECT_EQ(one.size(), 3u);
}

TEST_F(Records, ListRecordKeepsGoodRecordsAroundABadOne) {
  std::string list = std::string(kExample) + "%99,Bad,,1,1,0,n,-1,,0.0.0.0.0.0,0.0.0,0,n,0%" +
                     "4,,,3,5,0,n,-1,,0.0.0.0.0.0,0.0.0,0,n,0";
  std::vector<Zephlet> mons;
  ZephletRecord::LoadAllZephletData(mons, list, db, log.log);
  ASSERT_EQ(mons.size(), 2u);
  EXPECT_EQ(mons[1].level, 3);
  EXPECT_TRUE(log.Saw("names no species"));
}

TEST_F(Records, EmptyListLoadsNothing) {
  std::vector<Zephlet> mons;
  ZephletRecord::LoadAllZephletData(mons, "", db, log.log);
  EXPECT_TRUE(mons.empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Records, NewbornRoundTripsThroughItsRecord) {
  engine::SeededRandom rng(7);
  for (int id = 0; id < db.SpeciesCount(); ++id) {
    Zephlet mon = Zephlet::CreateNew(*db.Species(id), 1 + id * 9, rng, "1/2/25");
    std::string record = ZephletRecord::GetZephletSaveData(mon);
    auto back = Read(record);
    ASSERT_TRUE(back) << record;
    EXPECT_EQ(ZephletRecord::GetZephletSaveData(*back), record);
    EXPECT_EQ(back->MaxHP(), mon.MaxHP());
    EXPECT_EQ(back->Attack(), mon.Attack());
  }
  EXPECT_TRUE(log.lines.empty());
}
