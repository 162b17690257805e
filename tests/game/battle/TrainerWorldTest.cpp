/*
 * Plays trainer encounters, map contents and the long-grass mask in a world built from content
 * files. The fixture creates the core, registers templates, builds map 1, installs the battle
 * hooks and only then runs the first frame, so that frame already sees the hooks. Tests then drive
 * the player with held keys, one cell at a time, and wait on conditions such as the battle
 * becoming active. Spoken lines are collected in said, which tests compare with the trainer's own
 * dialogue.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/MapMonster.h"
#include "game/battle/TrainerController.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/Character.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"

namespace battletest {
namespace {

using game::GameState;

constexpr engine::Vec2 kPost{70.5f, 11.5f};  // where the route's first trainer stands

// The route with its trainers made from content; the first one stands at (70.5, 11.5)
// looking up over three cells. Lines go to a recorder instead of the dialogue box.
class TrainerWorldTest : public BattleFixture {
 protected:
  // The order matters: the templates are registered before the world is created, and the battle
  // hooks need world.player and world.maps, which CreateWorld fills in. The default start is four
  // cells west of the first trainer's column and three cells above its post.
  explicit TrainerWorldTest(engine::Vec2 start = {66.5f, 14.5f})
      : gc(game::CreateGameCore(h.engine())) {
    game::SetUpNewGameCore(gc);
    game::BattleTemplates::Register(h.engine(), Db(), ZEPH_CONTENT_DIR);
    game::WorldOptions o;
    o.contentDir = ZEPH_CONTENT_DIR;
    o.mapId = 1;
    o.position = start;
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
    party.push_back(Mon("Nibbun", 30));
    game::BattleSetupOptions b;
    // The battle is given the address of the fixture's own vector, so party has to stay in place
    // while battles run.
    b.party = &party;
    b.zephlets = &Db();
    b.contentDir = ZEPH_CONTENT_DIR;
    b.player = world.player;
    b.maps = world.maps;
    b.agent = std::make_unique<game::FirstMoveAgent>();
    battle = game::InstallBattleHooks(h.engine(), gc, std::move(b)).battle;
    battle->instant = true;
    // Set after InstallBattleHooks so that this recorder is the hook in force. The lambda drops
    // the second argument, so only the text is kept.
    gc.hooks.dialogue.showDialogText = [this](std::string text, std::vector<std::string>) {
      return Say(std::move(text));
    };
    trainer = Find("RouteWalkerOdie");
    // The first frame runs last, once world, party and hooks are complete.
    h.Step();
  }

  // Takes the text by value because a coroutine keeps its own copy of such a parameter. It waits
  // for nothing and returns no number, so a conversation needs no key press to go on.
  engine::CoOf<int> Say(std::string text) {
    said.push_back(std::move(text));
    co_return std::nullopt;
  }

  // Searches the whole tree under the world's root by object name and gives the first match, or
  // nullptr when there is none.
  game::TrainerController* Find(const std::string& name) {
    std::vector<game::TrainerController*> all;
    world.root->GetComponentsInChildren(all);
    for (game::TrainerController* t : all)
      if (t->gameObject().name == name) return t;
    return nullptr;
  }

  engine::Vec2 TrainerPos() const { return trainer->gameObject().Position(); }
  engine::Vec2 PlayerPos() const { return world.player->gameObject().Position(); }
  // Moves one cell: the key is held for two frames, then the engine runs until the player stops,
  // up to a limit of 120. The outcome of the wait is not reported, so tests that depend on the
  // cell check PlayerPos afterwards.
  void StepTo(engine::Key key) {
    h.Hold(key, 2);
    h.RunUntil([this] { return !world.player->character()->isMoving; }, 120);
  }
  // Waits for a battle to begin and then to end, whoever wins. A failed ASSERT leaves only this
  // helper and not the test, so the caller checks battleLost itself.
  void WinTheBattle() {
    ASSERT_TRUE(h.RunUntil([this] { return battle->active; }, 600));
    ASSERT_TRUE(h.RunUntil([this] { return !battle->active; }, 6000));
  }

  game::GameController& gc;
  game::World world;
  std::vector<game::Zephlet> party;
  engine::Ref<game::BattleSystem> battle;
  game::TrainerController* trainer = nullptr;
  std::vector<std::string> said;
};

TEST_F(TrainerWorldTest, EveryPlacedTrainerIsMadeFromContent) {
  for (const char* id : {"RouteWalkerOdie", "RouteGardenerLisbet", "RouteScoutBran",
                         "RouteAnglerPell", "ForestRangerIvo", "LakeFisherMaren"}) {
    game::TrainerController* t = Find(id);
    ASSERT_NE(t, nullptr) << id;
    EXPECT_FALSE(t->party.empty()) << id;
    EXPECT_EQ(t->party[0].HP(), t->party[0].MaxHP()) << id;
    EXPECT_FALSE(t->dialog.empty()) << id;
    EXPECT_FALSE(t->dialogAfterBattle.empty()) << id;
  }
  EXPECT_EQ(trainer->trainerName, "Walker Odie");
  EXPECT_EQ(TrainerPos(), (engine::Vec2{70.5f, 11.5f}));
}

TEST_F(TrainerWorldTest, TheMapsPlaceTheirWalkingMonsters) {
  std::vector<game::MapMonster*> all;
  world.root->GetComponentsInChildren(all);
  for (const char* name : {"RouteNibbun", "RoutePebblot", "ForestAshwren", "LakeFlitfin"}) {
    // The lookup is by object name, and the ASSERT below stops the test before a missing monster's
    // end iterator is dereferenced.
    auto it = std::find_if(all.begin(), all.end(),
                           [&](game::MapMonster* m) { return m->gameObject().name == name; });
    ASSERT_NE(it, all.end()) << name;
    EXPECT_FALSE((*it)->movementPattern.empty()) << name;
  }
}

// The player steps into the view k cells away; the trainer stops a free cell short of it.
class TrainerWalkUpTest : public TrainerWorldTest, public ::testing::WithParamInterface<int> {
 protected:
  // Starts one cell west of the trainer's column, so a single step east enters the view. For k = 2
  // that is from (69.5, 13.5) to (70.5, 13.5).
  TrainerWalkUpTest() : TrainerWorldTest({69.5f, 11.5f + static_cast<float>(GetParam())}) {}
};

TEST_P(TrainerWalkUpTest, ASpottedPlayerIsWalkedUpToTalkedToAndBattled) {
  // With k = 3 the player stands at y 14.5 and the trainer walks from 11.5 to 12.5, leaving 13.5
  // free. With k = 1 or 2, max(0, k - 2) is 0 and it stays at its post.
  const int k = GetParam();
  ASSERT_NE(trainer, nullptr);
  StepTo(engine::Key::D);
  ASSERT_EQ(PlayerPos(), (engine::Vec2{70.5f, 11.5f + static_cast<float>(k)}));
  ASSERT_TRUE(h.RunUntil([this] { return gc.state() == GameState::Battle; }, 600))
      << "the trainer never challenged";
  // One free tile between them (none to make when the player steps in next to it).
  EXPECT_EQ(TrainerPos(), (engine::Vec2{70.5f, 11.5f + static_cast<float>(std::max(0, k - 2))}));
  // Compares the whole list, so each line must have been said once, in order, with nothing added.
  EXPECT_EQ(said, trainer->dialog);
  EXPECT_TRUE(battle->isTrainerBattle);
  ASSERT_TRUE(h.RunUntil([this] { return !battle->active; }, 6000));
  // Its defeat line closes the battle.
  ASSERT_FALSE(battle->messages.empty());
  EXPECT_EQ(battle->messages.back(), "Walker Odie: " + trainer->dialogAfterBattle.front());
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_TRUE(trainer->battleLost);
  // Beaten, it walks back to its post.
  EXPECT_TRUE(h.RunUntil([this] { return TrainerPos() == kPost && !trainer->Moving(); }, 600));
}

INSTANTIATE_TEST_SUITE_P(Distances, TrainerWalkUpTest, ::testing::Values(1, 2, 3));

TEST_F(TrainerWorldTest, APlayerShortOfTheViewIsNotSeen) {
  StepTo(engine::Key::D);  // to (67.5, 14.5), three cells short of the view
  // Thirty more frames give a trainer that had noticed the player time to react.
  h.Step(30);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_EQ(TrainerPos(), (engine::Vec2{70.5f, 11.5f}));
}

TEST_F(TrainerWorldTest, ABeatenTrainerStopsWatchingAndSaysItsAfterLines) {
  // Four steps east lead from x 66.5 to 70.5 at y 14.5, the farthest of the three watched cells;
  // only the last step enters the view.
  for (int i = 0; i < 4; ++i) StepTo(engine::Key::D);
  WinTheBattle();
  ASSERT_TRUE(trainer->battleLost);
  // The position is recorded only after the walk back has ended; taken earlier, it would differ
  // from the later one without any new challenge.
  ASSERT_TRUE(h.RunUntil([this] { return TrainerPos() == kPost && !trainer->Moving(); }, 600));
  const engine::Vec2 stood = TrainerPos();
  // Drops the challenge lines, so whatever is in said from here on was spoken after the defeat.
  said.clear();
  // Out of the view and back in: no second challenge.
  StepTo(engine::Key::A);
  StepTo(engine::Key::D);
  h.Step(60);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(battle->active);
  EXPECT_EQ(TrainerPos(), stood);
  EXPECT_TRUE(said.empty());
  // Talking to it (it stands below the player, back at its post): the after-battle lines
  // and no battle.
  StepTo(engine::Key::S);
  // The two steps south take the player from y 14.5 to 12.5, right next to the trainer at 11.5.
  StepTo(engine::Key::S);
  h.Tap(engine::Key::S);
  h.Step(2);
  h.Tap(engine::Key::Space);
  h.Step(30);
  EXPECT_EQ(said, trainer->dialogAfterBattle);
  EXPECT_FALSE(battle->active);
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// West of the route's west long grass, which starts at x 70.
class GrassMaskTest : public TrainerWorldTest {
 protected:
  // Starts half a cell short of x 70, so the first step east lands in the grass at 70.5.
  GrassMaskTest() : TrainerWorldTest({69.5f, 19.5f}) {}
  // A player without a GrassMask child counts as not shown, the same as one whose mask is
  // inactive.
  bool MaskShown() const {
    const engine::GameObject* mask = world.player->gameObject().FindChild("GrassMask");
    return mask && mask->activeSelf();
  }
};

TEST_F(GrassMaskTest, TheGrassCoversThePlayersLegsOnlyWhileInLongGrass) {
  EXPECT_FALSE(MaskShown());
  StepTo(engine::Key::D);
  ASSERT_EQ(PlayerPos(), (engine::Vec2{70.5f, 19.5f}));
  EXPECT_TRUE(MaskShown());
  StepTo(engine::Key::D);
  EXPECT_TRUE(MaskShown()) << "a step within the grass keeps it";
  // Two steps back, from x 71.5 over 70.5 to 69.5, leave the grass again. The position check
  // afterwards makes sure that a blocked step is not mistaken for a mask fault.
  StepTo(engine::Key::A);
  StepTo(engine::Key::A);
  ASSERT_EQ(PlayerPos(), (engine::Vec2{69.5f, 19.5f}));
  EXPECT_FALSE(MaskShown());
}

}  // namespace
}  // namespace battletest
