/*
 * Tests the one-line save record of a monster and the list form that joins records with '%'. Read
 * turns a record into a monster or nothing and reports trouble to a captured log, so most tests
 * check both the result and the log. Writing a monster that was read must give back the same text.
 * The tables cover damaged records, numbers out of range and nicknames that would break the
 * format.
 */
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

  // An empty optional means the record was skipped. The log is shared by all reads in one test, so
  // a check for an empty log covers the earlier ones as well.
  std::optional<Zephlet> Read(const std::string& record) {
    return ZephletRecord::Read(record, db, log.log);
  }
};

// In a move entry such as "f3.20" the letter picks the move list, 3 the zero-based place in it,
// and 20 the PP left. '!' separates moves, while '.' separates the aptitudes, which run from HP to
// Speed, and the masteries.
TEST_F(Records, ExampleReadsEveryField) {
  auto mon = Read(kExample);
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->Base().monID, 4);
  EXPECT_EQ(mon->nickname, "Pip");
  EXPECT_EQ(mon->catchDate, "3/7/24");
  EXPECT_EQ(mon->Level(), 12);
  EXPECT_EQ(mon->HP(), 31);
  EXPECT_EQ(mon->Exp(), 1800);
  EXPECT_FALSE(mon->isRare);
  ASSERT_NE(mon->Status(), nullptr);
  EXPECT_EQ(mon->Status()->Id, game::ConditionID::psn);
  ASSERT_EQ(mon->Moves().size(), 2u);
  EXPECT_EQ(mon->Moves()[0].Base().moveName, "Fire Move 3");
  EXPECT_EQ(mon->Moves()[0].PP(), 20);
  EXPECT_EQ(mon->Moves()[1].PP(), 35);
  EXPECT_EQ(mon->GetAptitude(game::Stat::HP), 12);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Speed), 21);
  EXPECT_EQ(mon->masteries, (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(mon->Friendship(), 45);
  EXPECT_FALSE(mon->hasPet);
  EXPECT_EQ(mon->isInFarm, 0);
  EXPECT_GT(mon->MaxHP(), 0);
  EXPECT_TRUE(log.lines.empty());
}

class RecordRoundTrip : public Records, public testing::WithParamInterface<const char*> {};

TEST_P(RecordRoundTrip, SameBytes) {
  auto mon = Read(GetParam());
  ASSERT_TRUE(mon);
  // Comparing text covers every field at once, including those without a check of their own.
  EXPECT_EQ(ZephletRecord::GetZephletSaveData(*mon, log.log), GetParam());
  EXPECT_TRUE(log.lines.empty());
}

// The last row gathers the less usual values: a fainted monster with 0 HP, the rare flag, no
// condition (-1), four moves with one at 0 PP, the highest friendship, a pet and a farm value of
// 2.
INSTANTIATE_TEST_SUITE_P(
    Variants, RecordRoundTrip,
    testing::Values(
        kExample,
        "4,Pip,,12,31,1800,n,1,f3.20!n0.35,12.5.20.0.7.21,2.0.0,45,n,0",     // no date
        "4,,3/7/24,12,31,1800,n,1,f3.20!n0.35,12.5.20.0.7.21,2.0.0,45,n,0",  // no name
        "4,Pip,3/7/24,12,31,1800,n,1,,12.5.20.0.7.21,2.0.0,45,n,0",          // no moves
        "0,Zed9,12/25/23,60,0,216000,r,-1,n0.0!n1.1!f0.2!n2.3,0.0.0.0.0.0,90.61.3,500,y,2"));

// Without the fourteenth field isInFarm falls back to 0, and the pet flag before it must still be
// read.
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
  std::string written = ZephletRecord::GetZephletSaveData(*old, log.log);
  EXPECT_EQ(written.substr(0, 3), "1,,");
  // Evolving with an empty nickname lets the shown name follow the new species. A kept "Bigheart"
  // would survive this step and fail the last check.
  old->Evolve(old->Base().evolutions[0]);
  auto again = Read(ZephletRecord::GetZephletSaveData(*old, log.log));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetNickName(), "Smallheart");
}

// Each of these used to stop the whole load or index out of range.
struct BadRecord {
  const char* record;
  bool loads;
  // Moves left after the bad parts are dropped, compared only when the record loads.
  size_t moves;
  // A piece of the log message that must appear, not the whole line.
  const char* logged;
};

class BadRecords : public Records, public testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecords, LoggedAndSkipped) {
  const BadRecord& c = GetParam();
  auto mon = Read(c.record);
  EXPECT_EQ(mon.has_value(), c.loads);
  if (mon) {
    EXPECT_EQ(mon->Moves().size(), c.moves);
  }
  EXPECT_TRUE(log.Saw(c.logged)) << c.record;
}

// Only a species number that names no species, or too few fields, costs the whole monster. Other
// damage costs just the part it touches: an unknown move key or a move without PP drops that move
// and keeps its neighbour, and a fifth move is left out. Text where a number belongs is logged,
// but the monster still loads.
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

// A saved number outside what play can produce is clamped (and logged) as it is read, so
// no later sum overflows: a level of 2,000,000,000 used to overflow the power rating and PP
// 2147483647 the PP recovery. Fields: level, HP, experience, move PP, aptitudes, friendship.
struct OutOfRange {
  // The test puts "4,Pip,," before this text and ",n,0" after it to make a whole record.
  const char* fields;  // "LEVEL,HP,EXP,n,-1,MOVES,APTITUDES,0.0.0,FRIENDSHIP"
  // Expected values after clamping. An hp of -1 stands for the monster's own maximum, which
  // depends on its stats.
  int level, hp, exp, pp, aptitude, friendship;
  const char* logged;  // empty: nothing out of range
};

class RecordBounds : public Records, public testing::WithParamInterface<OutOfRange> {};

TEST_P(RecordBounds, ClampedAndLogged) {
  const OutOfRange& c = GetParam();
  auto mon = Read(std::string("4,Pip,,") + c.fields + ",n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->Level(), c.level);
  EXPECT_EQ(mon->HP(), c.hp == -1 ? mon->MaxHP() : c.hp);
  EXPECT_LE(mon->HP(), mon->MaxHP());
  EXPECT_EQ(mon->Exp(), c.exp);
  ASSERT_EQ(mon->Moves().size(), 1u);
  EXPECT_EQ(mon->Moves()[0].PP(), c.pp);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Speed), c.aptitude);
  EXPECT_EQ(mon->Friendship(), c.friendship);
  EXPECT_FALSE(mon->HpChanged()) << "loading is no change in play";
  if (*c.logged) {
    EXPECT_TRUE(log.Saw(c.logged)) << c.fields;
  } else {
    EXPECT_TRUE(log.lines.empty()) << c.fields;
  }
  // What the sanitizers watch: every sum over the monster stays inside 32 bits.
  mon->GetPower();
  // Adding INT32_MAX to a PP above 0 would wrap in plain 32-bit addition, so the rise must be
  // capped at the move's maximum of 35.
  mon->Moves()[0].IncreasePP(INT32_MAX);
  EXPECT_EQ(mon->Moves()[0].PP(), 35);
  mon->GainExp(INT32_MAX);
  // The loop ends only when CheckForLevelUp returns false, which it must also do at the highest
  // level, whatever experience is left.
  while (mon->CheckForLevelUp()) {
  }
  EXPECT_EQ(mon->Level(), game::MaxLevel);
}

// The first row is wholly in range and must log nothing. Each later row puts a single field out of
// range, so the logged text shows which clamp acted. Limits are inclusive: friendship 501 becomes
// 500 and aptitude 2147483647 becomes 21.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordBounds,
    testing::Values(
        OutOfRange{"12,31,1800,n,-1,n0.20,1.1.1.1.1.7,0.0.0,45", 12, 31, 1800, 20, 7, 45, ""},
        OutOfRange{"2000000000,5,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 150, 5, 0, 20, 0, 0,
                   "level 2000000000 outside 1..150"},
        OutOfRange{"0,5,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 1, 5, 0, 20, 0, 0, "level 0"},
        OutOfRange{"-2147483648,5,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 1, 5, 0, 20, 0, 0,
                   "level -2147483648"},
        OutOfRange{"12,2147483647,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 12, -1, 0, 20, 0, 0, "HP"},
        OutOfRange{"12,-4,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 12, 0, 0, 20, 0, 0, "HP -4"},
        OutOfRange{"12,5,-1,n,-1,n0.20,0.0.0.0.0.0,0.0.0,0", 12, 5, 0, 20, 0, 0, "experience -1"},
        OutOfRange{"12,5,0,n,-1,n0.2147483647,0.0.0.0.0.0,0.0.0,0", 12, 5, 0, 35, 0, 0,
                   "PP 2147483647 outside 0..35"},
        OutOfRange{"12,5,0,n,-1,n0.-3,0.0.0.0.0.0,0.0.0,0", 12, 5, 0, 0, 0, 0, "PP -3"},
        OutOfRange{"12,5,0,n,-1,n0.20,0.0.0.0.0.2147483647,0.0.0,0", 12, 5, 0, 20, 21, 0,
                   "aptitude 2147483647 outside 0..21"},
        OutOfRange{"12,5,0,n,-1,n0.20,0.0.0.0.0.-1,0.0.0,0", 12, 5, 0, 20, 0, 0, "aptitude -1"},
        OutOfRange{"12,5,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,501", 12, 5, 0, 20, 0, 500,
                   "friendship 501 outside 0..500"},
        OutOfRange{"12,5,0,n,-1,n0.20,0.0.0.0.0.0,0.0.0,-9", 12, 5, 0, 20, 0, 0, "friendship -9"}));

// The HP rules hold their bounds for any amount.
TEST_F(Records, HpChangesOfAnySizeStayInRange) {
  auto mon = Read("1,,,150,1,0,n,-1,n0.1,21.21.21.21.21.21,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  mon->ApplyBoosts({{game::Stat::HP, 2000000000}});
  // Decreasing by a negative amount heals. INT32_MIN has no positive counterpart in 32 bits, so
  // negating it or subtracting it from the HP directly would overflow.
  mon->DecreaseHP(INT32_MIN);
  EXPECT_EQ(mon->HP(), mon->MaxHP());
  // The mirror case: a hugely negative increase must stop at 0.
  mon->IncreaseHP(INT32_MIN);
  EXPECT_EQ(mon->HP(), 0);
  mon->SetHP(INT32_MAX);
  EXPECT_EQ(mon->HP(), mon->MaxHP());
}

// Records have no escaping: a nickname holding a separator once shifted every field ("a,b"
// loaded as level 0 with no moves) or split the party list ("a%b"). The writer leaves such
// a name out, so the monster comes back whole under its species name.
TEST_F(Records, NicknameWithASeparatorIsLeftOut) {
  for (const char* name : {"a,b", "a%b", "a!b", "a.b", "a#b", "a*b", "a:b", "a\nb"}) {
    SCOPED_TRACE(name);
    auto mon = Read(kExample);
    ASSERT_TRUE(mon);
    mon->nickname = name;
    log.lines.clear();
    // Two copies are needed, because a '%' in a name only does harm when the list is split, and a
    // shift caused by the first record would show in the second.
    std::vector<Zephlet> party{*mon, *mon};
    std::string list = ZephletRecord::GetAllZephletInListSaveData(party, log.log);
    EXPECT_TRUE(log.Saw("holds a record separator"));
    std::vector<Zephlet> back;
    ZephletRecord::LoadAllZephletData(back, list, db, log.log);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].GetNickName(), mon->Base().monName);
    EXPECT_EQ(back[1].Level(), 12);
    EXPECT_EQ(back[1].Moves().size(), 2u);
  }
  auto mon = Read(kExample);
  // Spaces and digits are no separators, so such a name is written unchanged and nothing is
  // logged. The 12 characters compared are "4,", the nine of the name and the comma that ends it.
  mon->nickname = "Sir Pip 2";
  log.lines.clear();
  EXPECT_EQ(ZephletRecord::GetZephletSaveData(*mon, log.log).substr(0, 12), "4,Sir Pip 2,");
  EXPECT_TRUE(log.lines.empty());
}

// Splitting "!n0.35!" gives an empty entry on each side of the move. Both are passed over without
// a log line.
TEST_F(Records, EmptyMoveEntriesReadAsNoMove) {
  auto mon = Read("4,Pip,,5,10,0,n,-1,!n0.35!,0.0.0.0.0.0,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->Moves().size(), 1u);
  EXPECT_TRUE(log.lines.empty());
}

// The bad part keeps its place: "1.x.3" gives Attack 0 and leaves 3 for Defense, where dropping
// the part would move 3 to Attack.
TEST_F(Records, NonNumericAptitudePartsReadAsZero) {
  auto mon = Read("4,Pip,,5,10,0,n,-1,n0.35,1.x.3.4.5.6,0.0.0,0,n,0");
  ASSERT_TRUE(mon);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Attack), 0);
  EXPECT_EQ(mon->GetAptitude(game::Stat::Defense), 3);
}

TEST_F(Records, ListRecordJoinsWithPercent) {
  std::vector<Zephlet> none;
  EXPECT_EQ(ZephletRecord::GetAllZephletInListSaveData(none, log.log), "");
  std::vector<Zephlet> one;
  ZephletRecord::LoadAllZephletData(one, kExample, db, log.log);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(ZephletRecord::GetAllZephletInListSaveData(one, log.log), kExample);
  std::string two = std::string(kExample) + "%" + kExample;
  ZephletRecord::LoadAllZephletData(one, two, db, log.log);  // appends
  // Loading adds to the vector without clearing it, so the one monster already there and two new
  // ones make 3.
  EXPECT_EQ(one.size(), 3u);
}

TEST_F(Records, ListRecordKeepsGoodRecordsAroundABadOne) {
  std::string list = std::string(kExample) + "%99,Bad,,1,1,0,n,-1,,0.0.0.0.0.0,0.0.0,0,n,0%" +
                     "4,,,3,5,0,n,-1,,0.0.0.0.0.0,0.0.0,0,n,0";
  std::vector<Zephlet> mons;
  ZephletRecord::LoadAllZephletData(mons, list, db, log.log);
  // The bad record in the middle leaves no gap, so the level 3 monster follows directly after the
  // first.
  ASSERT_EQ(mons.size(), 2u);
  EXPECT_EQ(mons[1].Level(), 3);
  EXPECT_TRUE(log.Saw("names no species"));
}

TEST_F(Records, EmptyListLoadsNothing) {
  std::vector<Zephlet> mons;
  ZephletRecord::LoadAllZephletData(mons, "", db, log.log);
  EXPECT_TRUE(mons.empty());
  EXPECT_TRUE(log.lines.empty());
}

// Levels go up by 9 with each species: 1, 10, 19 and so on. This holds for at most 17 species,
// since an eighteenth would start at level 154 and come back clamped to 150.
TEST_F(Records, NewbornRoundTripsThroughItsRecord) {
  engine::SeededRandom rng(7);
  for (int id = 0; id < db.SpeciesCount(); ++id) {
    Zephlet mon = Zephlet::CreateNew(*db.Species(id), 1 + id * 9, rng, "1/2/25");
    std::string record = ZephletRecord::GetZephletSaveData(mon, log.log);
    auto back = Read(record);
    ASSERT_TRUE(back) << record;
    EXPECT_EQ(ZephletRecord::GetZephletSaveData(*back, log.log), record);
    // Maximum HP and Attack are not stored in the record, so equality shows that they are computed
    // again from the fields that are.
    EXPECT_EQ(back->MaxHP(), mon.MaxHP());
    EXPECT_EQ(back->Attack(), mon.Attack());
  }
  EXPECT_TRUE(log.lines.empty());
}
