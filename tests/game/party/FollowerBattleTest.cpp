#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "PartyFixture.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Co.h"
#include "engine/seq/Scheduler.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapMonster.h"
#include "game/core/Directions.h"
#include "game/core/StoreKeys.h"
#include "game/party/NickNameMenu.h"
#include "game/party/PartyScreen.h"
#include "game/world/Character.h"

namespace partytest {
namespace {

using engine::Vec2;

// The party on the player with a battle on the map (walks, throw-ins and all), fought by
// the first-move agent.
class FollowerBattleTest : public PartyFixture {
 protected:
  FollowerBattleTest() {
    game::BattleSetupOptions b;
    b.party = &party().Zephlets;
    b.zephlets = &zephlets;
    b.contentDir = ZEPH_CONTENT_DIR;
    b.player = world.player;
    b.maps = world.maps;
    b.agent = std::make_unique<game::FirstMoveAgent>();
    battle = game::InstallBattleHooks(h.engine(), gc, std::move(b)).battle;
    game::ConnectPartyToBattle(*parts, *battle);
    h.Step();
  }

  void Favourite(int index) {
    party().SetFavMon(index);
    party().SummonFollowMon(index);
    h.Step();
  }
  engine::GameObject* FollowerObject() {
    game::MapMonster* f = party().follower.Get();
    return f ? &f->gameObject() : nullptr;
  }
  void StartAgainst(int species, int level) {
    battle->StartBattle(party().Zephlets, Mon(species, level), game::BattleTrigger::LongGrass);
    ASSERT_TRUE(battle->active);
  }
  // Until the first action is asked for: the player's monster is on its spot.
  void UntilFirstAction() {
    ASSERT_TRUE(h.RunUntil([this] { return battle->PlayerMon() != nullptr; }, 60 * 30));
  }
  void UntilOver() {
    ASSERT_TRUE(h.RunUntil([this] { return !battle->active; }, 60 * 600));
    h.Step();
  }
  // One tile from the player towards the opponent, lowered a little.
  Vec2 PlayerSpot() {
    const Vec2 p = world.player->gameObject().Position();
    const Vec2 foe = battle->enemyUnit.originalPos;
    const Vec2 step =
        game::Helpers::GetPosFacingDirection(game::Helpers::GetFacingDirection(p, foe), 1);
    return p + step + Vec2{0, -0.01f};
  }
  bool PlayerFollows(const engine::GameObject* figure) {
    const game::Character* c = world.player->followerMonster.Get();
    return figure && c && &c->gameObject() == figure;
  }

  engine::Ref<game::BattleSystem> battle;
};

TEST_F(FollowerBattleTest, TheFavouriteWalksInAndStillFollowsAfterAWonBattle) {
  Fill(2);
  for (auto& m : party().Zephlets) m = Mon(0, 40);
  Favourite(0);
  engine::GameObject* figure = FollowerObject();
  ASSERT_NE(figure, nullptr);
  StartAgainst(1, 2);
  UntilFirstAction();
  // Walked, not thrown: the follower itself fights, standing on the player's spot.
  EXPECT_EQ(battle->playerUnit.monster.Get(), figure);
  EXPECT_EQ(battle->PlayerMon(), &party().Zephlets[0]);
  const Vec2 at = figure->Position();
  const Vec2 spot = PlayerSpot();
  EXPECT_NEAR(at.x, spot.x, 1e-4f);
  EXPECT_NEAR(at.y, spot.y, 1e-4f);
  UntilOver();
  EXPECT_EQ(FollowerObject(), figure);
  EXPECT_TRUE(PlayerFollows(figure));
  EXPECT_FLOAT_EQ(figure->localScale.x, 1.f);
}

TEST_F(FollowerBattleTest, AFavouriteThatIsNotFirstIsRecalledAndComesBackAfterwards) {
  Fill(2);
  for (auto& m : party().Zephlets) m = Mon(0, 40);
  party().Zephlets[1] = Mon(2, 40);
  Favourite(1);
  ASSERT_NE(FollowerObject(), nullptr);
  StartAgainst(1, 2);
  UntilFirstAction();
  EXPECT_EQ(FollowerObject(), nullptr);
  EXPECT_EQ(world.player->followerMonster.Get(), nullptr);
  EXPECT_EQ(battle->PlayerMon(), &party().Zephlets[0]);
  ASSERT_NE(battle->playerUnit.monster.Get(), nullptr);
  UntilOver();
  engine::GameObject* back = FollowerObject();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(party().follower->currMon.Get(), &party().Zephlets[1]);
  EXPECT_TRUE(PlayerFollows(back));
  EXPECT_EQ(party().FavMon(), 1);
}

// The first member is the favourite only once the fainted one before it is skipped.
TEST_F(FollowerBattleTest, TheFirstHealthyMemberCountsNotTheFirstMember) {
  Fill(2);
  for (auto& m : party().Zephlets) m = Mon(0, 40);
  party().Zephlets[0].SetHP(0);
  Favourite(1);
  engine::GameObject* figure = FollowerObject();
  ASSERT_NE(figure, nullptr);
  StartAgainst(1, 2);
  UntilFirstAction();
  EXPECT_EQ(battle->playerUnit.monster.Get(), figure);
  UntilOver();
  EXPECT_EQ(FollowerObject(), figure);
}

TEST_F(FollowerBattleTest, AFavouriteThatFaintsDoesNotFollowAfterTheBattle) {
  Fill(2);
  party().Zephlets[0] = Mon(0, 5);
  party().Zephlets[1] = Mon(0, 60);
  Favourite(0);
  ASSERT_NE(FollowerObject(), nullptr);
  party().Zephlets[0].SetHP(1);
  StartAgainst(1, 30);
  UntilFirstAction();
  EXPECT_NE(FollowerObject(), nullptr);
  // It falls, the second member finishes the fight.
  UntilOver();
  EXPECT_EQ(party().Zephlets[0].HP(), 0);
  EXPECT_EQ(FollowerObject(), nullptr);
  EXPECT_EQ(world.player->followerMonster.Get(), nullptr);
  EXPECT_EQ(party().FavMon(), 0);
}

// Headless battles skip the walk and the throw-in but keep who fights and who follows.
TEST_F(FollowerBattleTest, InstantBattlesKeepTheFollowerRules) {
  battle->instant = true;
  struct Case {
    int fav;
    bool sameFigureAfter;
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fav);
    party().Zephlets.clear();
    Fill(2);
    for (auto& m : party().Zephlets) m = Mon(0, 40);
    Favourite(c.fav);
    const engine::Ref<engine::GameObject> figure(*FollowerObject());
    StartAgainst(1, 2);
    EXPECT_EQ(FollowerObject() == figure.Get(), c.sameFigureAfter);
    EXPECT_EQ(battle->PlayerMon(), &party().Zephlets[0]);
    UntilOver();
    ASSERT_NE(FollowerObject(), nullptr);
    EXPECT_EQ(party().follower->currMon.Get(), &party().Zephlets[static_cast<size_t>(c.fav)]);
    EXPECT_EQ(figure.Get() == FollowerObject(), c.sameFigureAfter);
  }
}

// The battle's question for a caught monster's name, as the catch awaits it.
engine::Co AskForName(game::BattleSystem* battle, std::optional<std::string>* answer) {
  *answer = co_await battle->askNickname("Nibbun");
}

// "Ask for nicknames" unticked (AskName 1): a catch is named nothing and no field opens.
TEST_F(FollowerBattleTest, AskNameUntickedAsksNoNickname) {
  game::NickNameMenu& nick = *parts->screen->nickNameMenu;
  battle->instant = false;  // a player at the screen
  h.plainStore().SetInt(game::StoreKeys::kAskName, 1);
  std::optional<std::string> none;
  h.engine().scheduler().Start(AskForName(battle.Get(), &none));
  h.Step();
  EXPECT_FALSE(nick.IsOpen());
  EXPECT_EQ(none.value_or("?"), "");
  h.plainStore().SetInt(game::StoreKeys::kAskName, 0);
  std::optional<std::string> typed;
  h.engine().scheduler().Start(AskForName(battle.Get(), &typed));
  h.Step();
  EXPECT_TRUE(nick.IsOpen());
  nick.Decline();
}

}  // namespace
}  // namespace partytest
