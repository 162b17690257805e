/*
 * Checks the rules the party keeps as monsters come and go: which slot the favourite names, when
 * its follower is out, who may leave, where a seventh monster goes, and what the daily friendship
 * and healing hooks do. Tests fill the lists, call the party or a core hook, then read the lists,
 * the stored favourite and the follower back. The tables of cases share one party, so each case
 * clears the lists before filling them.
 */
#include "PartyFixture.h"
#include "game/battle/MapMonster.h"

namespace {

using partytest::PartyFixture;

enum class Op { Swap, Deposit, Release };

// One change and what must hold after it. A slot of -1 in fav or favAfter means no favourite, and
// b is read only for a swap.
struct FavCase {
  const char* name;
  int fav;  // before
  Op op;
  int a;
  int b;  // the other slot of a swap
  int favAfter;
  bool followerAfter;
};

// A party of four with member `fav` as the favourite and its follower out; then one change.
// The favourite must keep naming the same monster, or none once it left.
TEST_F(PartyFixture, TheFavouriteFollowsItsMonsterThroughEveryChange) {
  // Taking out a slot before the favourite moves it down by one: favourite 2, deposit 0, favourite
  // 1. Taking out a later slot leaves it alone. A swap carries it along from either side:
  // favourite 2, swap 0 and 2, favourite 0.
  const FavCase cases[] = {
      {"swap the favourite 0 to 3", 0, Op::Swap, 0, 3, 3, true},
      {"swap another onto the favourite's slot", 2, Op::Swap, 0, 2, 0, true},
      {"swap two others", 1, Op::Swap, 2, 3, 1, true},
      {"deposit one before the favourite", 2, Op::Deposit, 0, 0, 1, true},
      {"deposit the favourite", 2, Op::Deposit, 2, 0, -1, false},
      {"deposit one after the favourite", 1, Op::Deposit, 3, 0, 1, true},
      {"release one before the favourite", 3, Op::Release, 1, 0, 2, true},
      {"release the favourite", 0, Op::Release, 0, 0, -1, false},
      {"release one after the favourite", 0, Op::Release, 2, 0, 0, true},
      {"deposit with no favourite", -1, Op::Deposit, 0, 0, -1, false},
  };
  for (const FavCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The follower of the case before must go first, while the monster it follows is still in the
    // list.
    party().RemoveFollowMon();
    party().Zephlets.clear();
    party().StorageZephlets.clear();
    Fill(4);
    // Kept as a copy of the name, because the change may move the monster to another slot or out
    // of the party.
    const std::string favName = c.fav >= 0 ? party().Zephlets[c.fav].GetNickName() : "";
    party().SetFavMon(c.fav);
    party().SetFollowMonOnLoad();
    ASSERT_EQ(party().follower.Get() != nullptr, c.fav >= 0);
    bool done = false;
    if (c.op == Op::Swap) done = party().SwapMembers(c.a, c.b);
    if (c.op == Op::Deposit) done = party().Deposit(c.a);
    if (c.op == Op::Release) done = party().ReleaseFromParty(c.a);
    ASSERT_TRUE(done);
    h.Step();
    EXPECT_EQ(party().FavMon(), c.favAfter);
    EXPECT_EQ(StoredFav(), c.favAfter);
    EXPECT_EQ(party().follower.Get() != nullptr, c.followerAfter);
    if (c.favAfter >= 0) {
      EXPECT_EQ(party().Zephlets[c.favAfter].GetNickName(), favName);
      // The follower must point at the monster in its new slot. After swapping 0 and 3, a pointer
      // left on slot 0 would name the wrong monster even though the favourite's number is right.
      EXPECT_EQ(party().follower->currMon.Get(), &party().Zephlets[c.favAfter]);
    }
  }
}

// Two members make 0 and 1 the valid slots, so 2 is the first number past the end and -2 the first
// below the -1 for none. Writing to the store directly stands for a record that no longer fits the
// party.
TEST_F(PartyFixture, AStoredFavouriteThatNamesNoMemberReadsAsNone) {
  Fill(2);
  for (int stored : {2, 7, -2, -50}) {
    h.plainStore().SetInt(game::StoreKeys::kFavMon, stored);
    EXPECT_EQ(party().FavMon(), -1) << stored;
    party().SetFollowMonOnLoad();
    EXPECT_EQ(party().follower.Get(), nullptr) << stored;
  }
}

// Fainting holds back only the follower. The choice of favourite stays at 1.
TEST_F(PartyFixture, AFaintedFavouriteIsNotSummoned) {
  Fill(2);
  party().Zephlets[1].SetHP(0);
  party().SetFavMon(1);
  party().SetFollowMonOnLoad();
  EXPECT_EQ(party().follower.Get(), nullptr);
  EXPECT_EQ(party().FavMon(), 1);
}

// The first six additions raise OnUpdated once each; the seventh leaves the count at 6. Its level
// of 33 tells it from the others, which have the default of 10.
TEST_F(PartyFixture, ASeventhMonsterGoesToStorageWithoutThePartyEvent) {
  int updates = 0;
  party().OnUpdated.Subscribe([&updates] { ++updates; });
  for (int i = 0; i < 6; ++i) party().AddNewZephletToParty(Mon(i % 4));
  EXPECT_EQ(updates, 6);
  party().AddNewZephletToParty(Mon(1, 33));
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(party().Zephlets.size(), 6u);
  ASSERT_EQ(party().StorageZephlets.size(), 1u);
  EXPECT_EQ(party().StorageZephlets.back().Level(), 33);
}

// Nothing may leave the party that would leave it empty or with no monster that can fight.
TEST_F(PartyFixture, TheLastMemberOrTheLastHealthyOneNeverLeaves) {
  struct Case {
    const char* name;
    std::vector<int> hp;  // one per member; 0 fainted
    int leaving;
    const char* why;
  };
  // An empty reason means the monster may leave. With HP {0, 5, 0}, taking slot 1 would leave two
  // fainted ones, so it is refused; with {0, 5}, taking slot 0 still leaves one that can fight.
  const Case cases[] = {
      {"the only member", {1}, 0, game::ZephletParty::kNotSafe},
      {"the only healthy one", {0, 5, 0}, 1, game::ZephletParty::kLastHealthy},
      {"a fainted one beside a healthy one", {0, 5}, 0, ""},
      {"a healthy one beside another", {5, 5}, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    party().Zephlets.clear();
    party().StorageZephlets.clear();
    for (int hp : c.hp) {
      party().Zephlets.push_back(Mon(0));
      party().Zephlets.back().SetHP(hp);
    }
    EXPECT_EQ(party().WhyCannotLeave(c.leaving), c.why);
    const bool allowed = std::string(c.why).empty();
    // Deposit must agree with WhyCannotLeave, and a refused one must leave both lists at their old
    // sizes.
    EXPECT_EQ(party().Deposit(c.leaving), allowed);
    EXPECT_EQ(party().StorageZephlets.size(), allowed ? 1u : 0u);
    EXPECT_EQ(party().Zephlets.size(), c.hp.size() - (allowed ? 1 : 0));
  }
}

// The cap cuts the last gain short: 498 and 5 would make 503, but the result is 500.
TEST_F(PartyFixture, FriendshipGrowsByFiveADayUpToTheMost) {
  Fill(3);
  party().Zephlets[0].SetFriendship(0);
  party().Zephlets[1].SetFriendship(498);
  party().Zephlets[2].SetFriendship(500);
  gc.hooks.party.addFriendShipNewDay();
  EXPECT_EQ(party().Zephlets[0].Friendship(), 5);
  EXPECT_EQ(party().Zephlets[1].Friendship(), 500);
  EXPECT_EQ(party().Zephlets[2].Friendship(), 500);
}

// Healing also brings back a fainted member, and fills each one to its own maximum.
TEST_F(PartyFixture, HealAllHealsEveryMember) {
  Fill(2);
  party().Zephlets[0].SetHP(0);
  party().Zephlets[1].SetHP(1);
  gc.hooks.party.healAll();
  for (const game::Zephlet& m : party().Zephlets) EXPECT_EQ(m.HP(), m.MaxHP());
}

}  // namespace
