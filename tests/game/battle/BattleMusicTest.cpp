/*
 * Connects the battle hooks to a map manager whose music calls are only recorded, then starts
 * battles through the hooks or the controller. The tests step frames until the battle is over and
 * check which clips were asked for, how often, and in which state the controller is left. A last
 * test types a message and counts its sounds.
 */
#include <memory>

#include "BattleFixture.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSetup.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace battletest {
namespace {

// The battle's music goes to the map music player and the map's own comes back after.
class BattleMusicTest : public BattleFixture {
 protected:
  BattleMusicTest() : gc(game::CreateGameCore(h.engine())) {
    engine::GameObject& o = h.engine().CreateObject("Maps");
    maps = &o.AddComponent<game::MapManager>();
    // A single area made the current one by hand, without loading a map; its music is what has to
    // come back after a battle.
    game::MapArea& area = o.CreateChild("Route").AddComponent<game::MapArea>();
    area.music = "music_route";
    maps->currMapArea = engine::Ref<game::MapArea>(area);
    // The clip arrives as a view, so its text is copied into heard to remain readable after the
    // call.
    maps->setAudio = [this](std::string_view clip) { heard.emplace_back(clip); };
    party.push_back(Mon("Nibbun", 10));
    game::BattleSetupOptions options;
    // The battle gets the address of the fixture's party, so a test can still change its monsters
    // after the hooks are installed.
    options.party = &party;
    options.maps = engine::Ref<game::MapManager>(*maps);
    options.agent = std::make_unique<game::FirstMoveAgent>();
    battle = game::InstallBattleHooks(h.engine(), gc, std::move(options)).battle;
    battle->instant = true;
  }
  game::GameController& gc;
  game::MapManager* maps = nullptr;
  std::vector<game::Zephlet> party;
  std::vector<std::string> heard;
  engine::Ref<game::BattleSystem> battle;
};

TEST_F(BattleMusicTest, AWildBattlePlaysItsMusicAndGivesTheMapItsOwnBack) {
  // A level 10 Nibbun meets one of level 2.
  gc.hooks.battle.startWildBattle(&Species("Nibbun"), 2, game::BattleTrigger::LongGrass);
  ASSERT_TRUE(battle->active);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "music_battle_wild");
  // At most 600 frames, so a battle that never ends fails the next assertion instead of hanging
  // the test.
  for (int i = 0; i < 600 && battle->active; ++i) h.Step();
  ASSERT_FALSE(battle->active);
  // Exactly one more request: the map's music is asked for once, not again by a second listener.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], "music_route");
}

// The battle's end reaches the controller once, through its event.
TEST_F(BattleMusicTest, ABattleTheControllerStartsHandsTheGameBackWhenOver) {
  int resumed = 0;
  // Replaces the hook with a counter. A battle end that reached the controller twice would give 2.
  gc.hooks.audio.setPreviousMusic = [&resumed] { ++resumed; };
  h.Step();  // the controller subscribes on its first frame
  gc.StartBattle(game::BattleTrigger::LongGrass, &Species("Nibbun"), 2);
  ASSERT_TRUE(battle->active);
  EXPECT_EQ(gc.state(), game::GameState::Battle);
  for (int i = 0; i < 600 && battle->active; ++i) h.Step();
  ASSERT_FALSE(battle->active);
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  EXPECT_EQ(resumed, 1);
}

TEST_F(BattleMusicTest, NoBattleNoMusic) {
  // The only monster in the party faints, so no one can fight: the request is dropped before any
  // music is asked for.
  party[0].DecreaseHP(party[0].MaxHP());
  gc.hooks.battle.startWildBattle(&Species("Nibbun"), 2, game::BattleTrigger::LongGrass);
  EXPECT_FALSE(battle->active);
  EXPECT_TRUE(heard.empty());
}

// The battle's messages type with the dialogue's blip, one a letter, as the dialogue does.
TEST_F(BattleMusicTest, BattleTextTypesWithAClickPerLetter) {
  ASSERT_TRUE(battle->dialogBox);
  engine::SeqHandle typing = battle->StartCo(battle->dialogBox->TypeDialog("Go!"));
  // Three characters give three sounds, the exclamation mark included.
  h.RunUntil([&typing] { return !typing.IsRunning(); }, 240);
  EXPECT_EQ(h.audio().PlayCount("dialogue_blip"), 3);
}

}  // namespace
}  // namespace battletest
