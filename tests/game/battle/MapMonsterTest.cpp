/*
 * Builds map monsters from their template and watches them walk on an otherwise empty grid, then
 * checks how the battle stage reuses its fighter objects. The walking tests turn frames into a
 * list of cells and compare that list with the pattern. The property tests rely on the template
 * returning no object for a configuration it refuses.
 */
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/MapMonster.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"

namespace battletest {
namespace {

using engine::Vec2;

// Cells have their centres at .5, so this is the middle of cell (10, 10).
constexpr Vec2 kHome{10.5f, 10.5f};

// A map monster made by its template on an empty grid.
class MapMonsterTest : public BattleFixture {
 protected:
  MapMonsterTest() {
    h.engine().CreateObject("Layers").AddComponent<game::GameLayers>();
    // The template must be registered before Make can instantiate it by name.
    game::BattleTemplates::Register(h.engine(), Db(), ZEPH_CONTENT_DIR);
  }

  // Returns null when the template refuses the properties, so tests check the result before using
  // it.
  game::MapMonster* Make(const std::string& config) {
    engine::GameObject* o = h.engine().templates().Instantiate(
        game::BattleTemplates::kMapMonster, engine::DataNode::Parse(config, "test"), kHome);
    return o ? o->GetComponent<game::MapMonster>() : nullptr;
  }
  engine::GameObject& Block(Vec2 cell) {
    engine::GameObject& o = h.engine().CreateObject("Block");
    // The solid layer and the collider together are what make this cell block a step.
    o.layer = game::GameLayers::kSolidLayer;
    o.localPosition = cell;
    o.AddComponent<engine::BoxCollider>();
    return o;
  }
  // The cells it stood on, in order, over some seconds.
  std::vector<Vec2> Walked(const game::MapMonster& m, float seconds) {
    // Begins with the current position, so a monster that never moves gives a list of one cell.
    std::vector<Vec2> cells{m.gameObject().Position()};
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      h.Step();
      const Vec2 at = m.gameObject().Position();
      // Keeps a position only if it is the exact centre of a new cell: 11.5 passes as 11 + 0.5,
      // while 10.75 on the way there does not. The cast cuts towards zero, so this works for
      // positive coordinates only.
      if (at != cells.back() && at.x == static_cast<int>(at.x) + 0.5f &&
          at.y == static_cast<int>(at.y) + 0.5f)
        cells.push_back(at);
    }
    return cells;
  }
};

TEST_F(MapMonsterTest, ItWalksItsPatternOneStepAfterEachPause) {
  game::MapMonster* m = Make(R"({"species": "Nibbun", "pattern": "1,0;0,1;-1,0;0,-1",
                                 "pause": 0.5})");
  ASSERT_NE(m, nullptr);
  // With a fixed pause the number of steps in four seconds is predictable.
  m->randomTimeBetweenPattern = false;
  const std::vector<Vec2> cells = Walked(*m, 4.f);
  const std::vector<Vec2> square{kHome, {11.5f, 10.5f}, {11.5f, 11.5f}, {10.5f, 11.5f}, kHome};
  ASSERT_GE(cells.size(), square.size());
  // The four steps right, up, left and down in coordinates close the square, which gives five
  // cells with the start. The monster may already have begun a second round, so only the first
  // five are compared.
  EXPECT_EQ(std::vector<Vec2>(cells.begin(), cells.begin() + 5), square);
}

TEST_F(MapMonsterTest, ABlockedStepIsTriedAgainNextTime) {
  engine::GameObject& wall = Block({11.5f, 10.5f});
  game::MapMonster* m = Make(R"({"species": "Nibbun", "pattern": "1,0;-1,0", "pause": 0.3})");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Walked(*m, 2.f), std::vector<Vec2>{kHome});
  // The blocked step does not advance the pattern; otherwise the monster would try the step to the
  // left next.
  EXPECT_EQ(m->currPattern, 0);
  h.engine().Destroy(wall);
  // A new list that starts at kHome again, so index 1 is the first step after the wall has gone.
  const std::vector<Vec2> cells = Walked(*m, 2.f);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[1], (Vec2{11.5f, 10.5f}));
}

TEST_F(MapMonsterTest, ARandomWalkerTakesSingleSteps) {
  game::MapMonster* m = Make(R"({"species": "Nibbun", "random": true, "pause": 0.3})");
  ASSERT_NE(m, nullptr);
  const std::vector<Vec2> cells = Walked(*m, 5.f);
  ASSERT_GE(cells.size(), 3u);
  for (size_t i = 1; i < cells.size(); ++i) {
    const Vec2 d = cells[i] - cells[i - 1];
    // The distances along both axes add up to 1 for a single straight step; a diagonal would give
    // 2 and standing still 0.
    EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1.f) << i;
  }
}

// In order: an unknown species, a step two cells long, a diagonal step and a speed property, which
// the template does not accept.
TEST_F(MapMonsterTest, BadPropertiesMakeNoMonster) {
  for (const char* config :
       {R"({"species": "Nobody"})", R"({"species": "Nibbun", "pattern": "2,0"})",
        R"({"species": "Nibbun", "pattern": "1,1"})", R"({"species": "Nibbun", "speed": 2})"}) {
    EXPECT_EQ(Make(config), nullptr) << config;
  }
}

TEST_F(MapMonsterTest, PettingRaisesFriendshipOnlyTheFirstTime) {
  game::MapMonster* m = Make(R"({"species": "Nibbun"})");
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->Pet()) << "a plain map monster has nobody to befriend";
  game::Zephlet mon = Mon("Nibbun", 5);
  const float before = mon.Friendship();
  // The monster now stands for mon, and petting changes that very object, as the friendship and
  // hasPet read from it below show.
  m->SetUpMapMonster(&mon);
  EXPECT_TRUE(m->Pet());
  EXPECT_FALSE(m->Pet());
  EXPECT_EQ(mon.Friendship(), before + game::MapMonster::kPetFriendship);
  EXPECT_TRUE(mon.hasPet);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// Needs nothing beyond the battle fixture; it is named separately to group the stage's test.
class FighterPoolTest : public BattleFixture {};

// A battle's fighters are hidden once done with and shown again, as the next species and
// untouched by what the last battle did to them; anything else put away is destroyed.
TEST_F(FighterPoolTest, APutAwayFighterComesBackAsTheNextMonster) {
  auto& stage = h.engine().CreateObject("Stage").AddComponent<game::BattleStage>();
  const game::Zephlet first = Mon("Nibbun", 5), second = Mon("Pyrohorn", 5);
  engine::GameObject& made = stage.MakeMonObject(first, {3.5f, 2.5f}, {0.5f, 2.5f}, false);
  auto* ren = made.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(ren, nullptr);
  // Colour and scale are spoiled on purpose, as a battle's effects might leave them, so that the
  // reuse below has something to reset.
  ren->color = engine::Color{1, 0, 0, 0.5f};
  made.localScale = {0.2f, 0.2f};
  stage.PutAway(made);
  EXPECT_FALSE(made.activeSelf());
  engine::GameObject& again = stage.MakeMonObject(second, {5.5f, 2.5f}, {0.5f, 2.5f}, false);
  // The same address proves reuse. The sprite checks then show that both the visible picture and
  // the walking frames changed to the new species.
  EXPECT_EQ(&again, &made);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(ren->sprite(), "pyrohorn_walk_down_0");
  EXPECT_EQ(again.GetComponent<game::CharacterAnimator>()->walkLeftSprites[1],
            "pyrohorn_walk_left_1");
  EXPECT_EQ(ren->color, engine::Color::White());
  EXPECT_EQ(again.localScale.get(), (engine::Vec2{1, 1}));
  EXPECT_EQ(again.Position(), (engine::Vec2{5.5f, 2.5f}));
  engine::GameObject& beside = stage.MakeMonObject(first, {7.5f, 2.5f}, {0.5f, 2.5f}, true);
  EXPECT_NE(&beside, &made) << "a fighter in use is not taken";
  EXPECT_EQ(beside.localScale.get(), (engine::Vec2{0, 0})) << "thrown in from nothing";
  // The reference turns false when its object is destroyed, which is checked after one frame.
  engine::Ref<engine::GameObject> other(h.engine().CreateObject("Follower"));
  stage.PutAway(*other);
  h.Step();
  EXPECT_FALSE(other);
}

}  // namespace
}  // namespace battletest
