// Townspeople's services with the game as the executable sets it up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/scene/GameObject.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/npcs/NPC.h"
#include "game/party/ZephletParty.h"
#include "game/story/DialogueManager.h"
#include "game/trade/Merchant.h"
#include "game/trade/ShopController.h"
#include "game/world/Character.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/Zephlet.h"
#include "testkit/Harness.h"

namespace {

// The town at 10:00 with a party of two, the player just below the healer's spot.
struct TownRun : apptest::GameRun {
  TownRun()
      : GameRun([](app::Options& o) {
          o.map = 2;
          o.pos = engine::Vec2{128.5f, 18.5f};
          o.time = "10:00";
          o.party = "Nibbun:8,Sproutle:8";
        }) {}
  void Talk(engine::Key key, int frames = 90) { Press(key, frames); }
};

// A hurt party, the healer's Yes: the fade goes black and clears, the heal sound plays and
// every member is at full HP; the game is back in free roam with the fader hidden.
TEST(Townspeople, TheHealersYesHealsEveryMemberBehindAFadeThatClears) {
  TownRun run;
  ASSERT_TRUE(run.started);
  for (game::Zephlet& m : run.party().Zephlets) m.SetHP(1);
  run.Talk(engine::Key::W, 10);
  run.Talk(engine::Key::Space);  // "Your monsters look tired!"
  run.Talk(engine::Key::Space);  // the choices: No, Yes
  run.Talk(engine::Key::S, 10);
  run.Talk(engine::Key::Space, 400);  // the fade, the heal and the watch checked three times
  for (const game::Zephlet& m : run.party().Zephlets) EXPECT_EQ(m.HP(), m.MaxHP());
  EXPECT_NE(std::find(run.sounds.begin(), run.sounds.end(), 11), run.sounds.end());
  run.Talk(engine::Key::Space);
  game::GameController& gc = *run.setup->controller();
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  ASSERT_TRUE(gc.fader);
  EXPECT_EQ(gc.fader->alpha(), 0.f);
  EXPECT_FALSE(gc.fader->gameObject().activeSelf());
}

// "No" first among the answers: the party stays as it was.
TEST(Townspeople, TheHealersNoLeavesThePartyHurt) {
  TownRun run;
  ASSERT_TRUE(run.started);
  for (game::Zephlet& m : run.party().Zephlets) m.SetHP(1);
  run.Talk(engine::Key::W, 10);
  run.Talk(engine::Key::Space);
  run.Talk(engine::Key::Space);
  run.Talk(engine::Key::Space);
  run.Talk(engine::Key::Space);
  for (const game::Zephlet& m : run.party().Zephlets) EXPECT_EQ(m.HP(), 1);
}

// The storekeeper at work asks first; Yes opens the General Store's visit, its goods the
// counter's, and Quit ends it back in free roam. No opens nothing.
TEST(Townspeople, TheStorekeeperSellsWhenAskedAndNotOtherwise) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    TownRun run;
    ASSERT_TRUE(run.started);
    game::NPC* keeper = nullptr;
    for (game::MapArea* map : game::MapManager::i->GetAllMaps()) {
      std::vector<game::NPC*> npcs;
      map->gameObject().GetComponentsInChildren(npcs);
      for (game::NPC* n : npcs)
        if (n->npcName == "Maro Quill") keeper = n;
    }
    ASSERT_NE(keeper, nullptr);
    const engine::Vec2 at = keeper->gameObject().Position();
    game::PlayerController::Instance->character()->SetPositionSnapToTile({at.x, at.y - 1});
    run.Talk(engine::Key::W, 10);
    run.Talk(engine::Key::Space);  // "Shall I open the shop for you?"
    game::DialogueManager& talk = *run.setup->dialogue();
    game::ShopController& shop = *game::ShopController::i;
    run.Talk(engine::Key::Space);  // the choices: No, Yes
    if (yes) run.Talk(engine::Key::S, 10);
    run.Talk(engine::Key::Space);
    EXPECT_EQ(shop.InVisit(), yes);
    if (!yes) continue;
    EXPECT_TRUE(talk.isShowing);
    run.Talk(engine::Key::Space);  // "How may I assist you?": Buy, Sell, Quit
    run.Talk(engine::Key::Space);  // Buy
    EXPECT_EQ(shop.state, game::ShopState::Buying);
    const game::Merchant* counter = nullptr;
    for (game::MapArea* map : game::MapManager::i->GetAllMaps()) {
      std::vector<game::Merchant*> merchants;
      map->gameObject().GetComponentsInChildren(merchants);
      for (const game::Merchant* m : merchants)
        if (m->npcName == "General Store") counter = m;
    }
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(shop.goods, counter->availableItems);
    run.Talk(engine::Key::Escape, 30);
    run.Talk(engine::Key::Space);
    run.Talk(engine::Key::S, 10);
    run.Talk(engine::Key::S, 10);
    run.Talk(engine::Key::Space, 120);  // Quit
    EXPECT_FALSE(shop.InVisit());
    run.Talk(engine::Key::Space);  // the farewell
    EXPECT_EQ(run.setup->controller()->state(), game::GameState::FreeRoam);
  }
}

}  // namespace
