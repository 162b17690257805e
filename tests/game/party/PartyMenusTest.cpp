/*
 * Plays through the party screen, the cloud menu and the nickname and release menus, mostly by
 * calling their methods directly on a fresh game from PartyFixture. A typical test fills the
 * party, opens a screen, selects a slot by index and picks an entry of the choice menu by number.
 * Results are read from the party and storage lists, the stored favourite, the game state and the
 * last message. Selecting a member depends on the state: opened from the world it leads to the
 * choices, in the Cloud state it deposits at once.
 */
#include "PartyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/battle/MapMonster.h"
#include "game/party/NickNameMenu.h"
#include "game/party/ReleaseMenu.h"
#include "game/world/Character.h"

namespace {

using game::NickNameMenu;
using partytest::PartyFixture;

// A space anywhere gives the spaces message, another character outside ASCII letters and digits
// the special one. Empty input is refused too, but without the shake.
TEST(NickNameRules, OnlyLettersAndDigitsMakeAName) {
  struct Case {
    const char* input;
    bool ok;
    bool shake;
    const char* message;
  };
  const Case cases[] = {
      {"Pip", true, false, ""},
      {"Rex2000", true, false, ""},
      {"7", true, false, ""},
      {"", false, false, NickNameMenu::kSpaces},
      {" ", false, true, NickNameMenu::kSpaces},
      {"Big Rex", false, true, NickNameMenu::kSpaces},
      {"Rex ", false, true, NickNameMenu::kSpaces},
      {"Rex!", false, true, NickNameMenu::kSpecial},
      {"a,b", false, true, NickNameMenu::kSpecial},
      {"Zo\xc3\xab", false, true, NickNameMenu::kSpecial},  // a letter outside ASCII
  };
  for (const Case& c : cases) {
    const NickNameMenu::Check r = NickNameMenu::CheckName(c.input);
    // The quotes in the failure text make empty input and trailing spaces visible.
    EXPECT_EQ(r.ok, c.ok) << '"' << c.input << '"';
    EXPECT_EQ(r.shake, c.shake) << '"' << c.input << '"';
    EXPECT_EQ(r.message, c.message) << '"' << c.input << '"';
  }
}

TEST_F(PartyFixture, ARefusedNicknameChangesNothingAndAGoodOneRenames) {
  Fill(2);
  screen().OpenFromWorld();
  screen().SelectedMonster(1);
  // Entry 2 opens the nickname menu for the selected member.
  screen().ChoiceMenuSelection(2);
  NickNameMenu& nick = *screen().nickNameMenu;
  ASSERT_TRUE(nick.IsOpen());
  EXPECT_FALSE(nick.ConfirmNickName("Big Rex"));
  EXPECT_TRUE(nick.IsOpen());
  EXPECT_EQ(party().Zephlets[1].nickname, "");
  EXPECT_EQ(notices.back(), NickNameMenu::kSpaces);
  EXPECT_TRUE(nick.ConfirmNickName("Rex"));
  EXPECT_FALSE(nick.IsOpen());
  EXPECT_EQ(party().Zephlets[1].nickname, "Rex");
  // The slot behind the menu shows the new name without the screen being reopened.
  EXPECT_EQ(screen().memberSlots[1].nameText->text, "Rex");
}

TEST_F(PartyFixture, TheSlotsShowEachMember) {
  Fill(3);
  party().SetFavMon(2);
  screen().OpenFromWorld();
  EXPECT_EQ(gc.state(), game::GameState::PartyScreen);
  EXPECT_EQ(screen().lastMessage, game::PartyScreen::kChoose);
  for (int i = 0; i < 6; ++i) {
    const game::PartyMemberUI& slot = screen().memberSlots[i];
    EXPECT_EQ(slot.root->activeSelf(), i < 3) << i;
    // Slots past the last member are hidden, so their texts aren't checked.
    if (i >= 3) continue;
    EXPECT_EQ(slot.levelText->text, "LV. 10");
    EXPECT_EQ(slot.favStar->gameObject().activeSelf(), i == 2) << i;
  }
  screen().ClosePartySreen();
  EXPECT_FALSE(screen().IsOpen());
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
}

TEST_F(PartyFixture, TheFavouriteChoiceTogglesTheFollower) {
  Fill(3);
  screen().OpenFromWorld();
  screen().SelectedMonster(1);
  screen().ChoiceMenuSelection(3);
  EXPECT_EQ(StoredFav(), 1);
  ASSERT_NE(party().follower.Get(), nullptr);
  EXPECT_EQ(world.player->followerMonster.Get(),
            party().follower->gameObject().GetComponent<game::Character>());
  EXPECT_TRUE(screen().choiceMenu->activeSelf());  // the choice menu stays open
  // Choosing the same entry again for the current favourite takes it back and stores -1.
  screen().ChoiceMenuSelection(3);
  EXPECT_EQ(StoredFav(), -1);
  // The follower is looked up only after a step, which lets the engine finish removing it.
  h.Step();
  EXPECT_EQ(party().follower.Get(), nullptr);
  EXPECT_EQ(world.player->followerMonster.Get(), nullptr);
}

TEST_F(PartyFixture, DepositingTheLastMemberIsRefused) {
  Fill(1);
  // The state is entered first because it turns the selection below into a deposit.
  gc.EnterState(game::GameState::Cloud);
  screen().OpenPartyScreen();
  screen().SelectedMonster(0);
  EXPECT_EQ(screen().lastMessage, game::ZephletParty::kNotSafe);
  EXPECT_EQ(party().Zephlets.size(), 1u);
  EXPECT_TRUE(party().StorageZephlets.empty());
}

TEST_F(PartyFixture, DepositingSendsTheMemberToTheCloud) {
  Fill(2);
  // Read beforehand, since the deposit takes this member out of the party list.
  const std::string name = party().Zephlets[0].GetNickName();
  gc.EnterState(game::GameState::Cloud);
  screen().OpenPartyScreen();
  screen().SelectedMonster(0);
  EXPECT_EQ(screen().lastMessage, "Sent " + name + " to the cloud");
  ASSERT_EQ(party().StorageZephlets.size(), 1u);
  EXPECT_EQ(party().StorageZephlets[0].GetNickName(), name);
  // The remaining member moves up to slot 0, which leaves slot 1 empty.
  EXPECT_FALSE(screen().memberSlots[1].root->activeSelf());
}

TEST_F(PartyFixture, WithdrawingTheLastStoredMonsterClosesTheCloud) {
  Fill(1, 2);
  cloud().OpenCloudMenu();
  ASSERT_TRUE(cloud().IsOpen());
  const std::string first = party().StorageZephlets[0].GetNickName();
  // Withdraws the first stored monster. One is left, so the menu stays open; the second call
  // empties the storage and closes it.
  cloud().WithdrawMon();
  EXPECT_EQ(cloud().lastMessage, "Added " + first + " to the party");
  EXPECT_TRUE(cloud().IsOpen());
  cloud().WithdrawMon();
  EXPECT_FALSE(cloud().IsOpen());
  EXPECT_EQ(party().Zephlets.size(), 3u);
  EXPECT_TRUE(party().StorageZephlets.empty());
}

TEST_F(PartyFixture, AFullPartyWithdrawsNothing) {
  Fill(6, 1);
  cloud().OpenCloudMenu();
  cloud().WithdrawMon();
  EXPECT_EQ(cloud().lastMessage, game::CloudMenu::kPartyFull);
  EXPECT_EQ(party().StorageZephlets.size(), 1u);
  EXPECT_TRUE(cloud().IsOpen());
}

// Held for 100 frames the monster goes; a release of the button before starts over.
TEST_F(PartyFixture, ReleasingTakesAHeldButton) {
  Fill(1, 2);
  cloud().OpenCloudMenu();
  cloud().OpenReleaseMenu();
  game::ReleaseMenu& release = *cloud().releaseMenu;
  ASSERT_TRUE(release.IsOpen());
  release.ReleaseMonButtonDown();
  h.Step(50);
  // Each step adds about 0.01, so 50 steps give 0.5, and the picture has shrunk to half its size
  // by then. The tolerance allows for two steps more or less.
  EXPECT_NEAR(release.timeHeld, 0.5f, 0.02f);
  EXPECT_NEAR(release.monInfo.picture->gameObject().localScale.x, 0.5f, 0.02f);
  release.ReleaseMonButtonUp();
  EXPECT_EQ(release.timeHeld, 0);
  EXPECT_EQ(release.monInfo.picture->gameObject().localScale.x, 1);
  release.ReleaseMonButtonDown();
  // 95 steps stay just short of the full hold. Had the first 50 still counted, the total of 145
  // would have released the monster already; the next 10 steps complete it.
  h.Step(95);
  EXPECT_EQ(party().StorageZephlets.size(), 2u);
  h.Step(10);
  EXPECT_FALSE(release.IsOpen());
  EXPECT_EQ(party().StorageZephlets.size(), 1u);
  EXPECT_TRUE(cloud().IsOpen());
}

TEST_F(PartyFixture, ReleasingTheFavouriteClearsIt) {
  Fill(3);
  // The favourite is the very member released below, so its stored index and its follower must
  // both go.
  party().SetFavMon(1);
  party().SetFollowMonOnLoad();
  screen().OpenFromWorld();
  screen().SelectedMonster(1);
  screen().ChoiceMenuSelection(4);
  game::ReleaseMenu& release = *screen().releaseMenu;
  ASSERT_TRUE(release.IsOpen());
  release.ReleaseMonButtonDown();
  // Five steps more than the 100 a release takes.
  h.Step(105);
  EXPECT_EQ(party().Zephlets.size(), 2u);
  EXPECT_EQ(StoredFav(), -1);
  EXPECT_EQ(party().follower.Get(), nullptr);
  EXPECT_TRUE(screen().IsOpen());
}

TEST(CloudHearts, EachHeartIsAHundredFriendship) {
  // 260: two full hearts, then picture 60 / 25 = 2 (half), then empty.
  const int expected[] = {4, 4, 2, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game::CloudMenu::HeartPicture(i, 260), expected[i]);
  // The ends of the range: 500 fills the fifth heart as well, and 0 leaves even the first one
  // empty.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game::CloudMenu::HeartPicture(i, 500), 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game::CloudMenu::HeartPicture(i, 0), 0);
}

TEST_F(PartyFixture, TheBackKeyClosesTheTopmostMenuFirst) {
  Fill(2);
  screen().OpenFromWorld();
  screen().SelectedMonster(0);
  screen().ChoiceMenuSelection(1);
  ASSERT_TRUE(screen().switchMenu->activeSelf());
  // One press closes one menu: the first takes only the switch menu, the second the party screen,
  // which also returns the game to free roaming.
  h.engine().ui().Cancel();
  EXPECT_FALSE(screen().switchMenu->activeSelf());
  EXPECT_TRUE(screen().IsOpen());
  h.engine().ui().Cancel();
  EXPECT_FALSE(screen().IsOpen());
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
}

}  // namespace
