#include <functional>
#include <string>
#include <vector>

#include "PartyFixture.h"
#include "game/party/ReleaseMenu.h"
#include "game/zephlets/ZephletHandle.h"

namespace {

using partytest::PartyFixture;

struct PartyChange {
  const char* name;
  std::function<void(game::ZephletParty&)> change;
};

// A party of four and a storage of three, each named, and a handle on every one of them.
// After each change, and after both lists have grown far past their room, every handle reads
// the monster of its own name while it is in either list and null once it left: never
// another monster.
TEST_F(PartyFixture, HandlesFollowTheirMonstersThroughEveryPartyChange) {
  const PartyChange cases[] = {
      {"release a member", [](auto& p) { p.ReleaseFromParty(1); }},
      {"release a stored one", [](auto& p) { p.ReleaseFromStorage(0); }},
      {"deposit a member", [](auto& p) { p.Deposit(0); }},
      {"withdraw a stored one", [](auto& p) { p.Withdraw(2); }},
      {"swap two members", [](auto& p) { p.SwapMembers(0, 3); }},
      {"replace the lists as a load does",
       [](auto& p) {
         // Read back from records: equal monsters, but new ones.
         std::vector<game::Zephlet> loaded{p.Zephlets[2], p.StorageZephlets[1]};
         for (game::Zephlet& m : loaded) m.nickname += " again";
         p.Zephlets = loaded;
         p.StorageZephlets.clear();
       }},
  };
  for (const PartyChange& c : cases) {
    SCOPED_TRACE(c.name);
    party().Zephlets.clear();
    party().StorageZephlets.clear();
    Fill(4, 3);
    std::vector<game::ZephletHandle> handles;
    std::vector<std::string> names;
    int k = 0;
    for (auto* list : {&party().Zephlets, &party().StorageZephlets}) {
      for (game::Zephlet& m : *list) {
        m.nickname = "Mon" + std::to_string(k++);
        names.push_back(m.nickname);
        handles.emplace_back(m);
      }
    }
    c.change(party());
    for (int i = 0; i < 40; ++i) party().AddNewZephletToParty(Mon(0));
    for (size_t n = 0; n < handles.size(); ++n) {
      const game::Zephlet* left = nullptr;
      for (auto* list : {&party().Zephlets, &party().StorageZephlets})
        for (const game::Zephlet& m : *list)
          if (m.nickname == names[n]) left = &m;
      EXPECT_EQ(handles[n].Get(), left) << names[n];
    }
  }
}

// The release menu open on a monster that left meanwhile closes rather than let its index,
// which now names another monster, go.
TEST_F(PartyFixture, AReleaseMenuWhoseMonsterLeftReleasesNothing) {
  Fill(1, 2);
  cloud().OpenCloudMenu();
  cloud().OpenReleaseMenu();
  game::ReleaseMenu& release = *cloud().releaseMenu;
  ASSERT_TRUE(release.IsOpen());
  const std::string other = party().StorageZephlets[1].GetNickName();
  party().ReleaseFromStorage(0);
  release.ReleaseMonButtonDown();
  h.Step(105);
  EXPECT_FALSE(release.IsOpen());
  ASSERT_EQ(party().StorageZephlets.size(), 1u);
  EXPECT_EQ(party().StorageZephlets[0].GetNickName(), other);
}

}  // namespace
