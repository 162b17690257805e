#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/npcs/NPC.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "testkit/Harness.h"

namespace {

// One townsperson on a 20 x 20 map with no clock: walks and schedules are driven by hand.
class NpcWalkTest : public ::testing::Test {
 protected:
  NpcWalkTest() {
    h.engine().CreateObject("Layers").AddComponent<game::GameLayers>();
    map = &h.engine().CreateObject("Map");
    map->AddComponent<game::MapArea>().bounds = {{0, 0}, {20, 20}};
    engine::GameObject& o = map->CreateChild("Townsperson");
    o.localPosition = {5.5f, 5.5f};
    o.AddComponent<game::CharacterAnimator>();
    o.AddComponent<game::Character>();
    npc = &o.AddComponent<game::NPC>();
    npc->timeBetweenPattern = 0.5f;
  }

  void Wall(engine::Vec2 cell) {
    engine::GameObject& w = h.engine().CreateObject("Wall");
    w.layer = game::GameLayers::kSolidLayer;
    w.localPosition = {cell.x + 0.5f, cell.y + 0.5f};
    w.AddComponent<engine::BoxCollider>();
  }
  engine::Vec2 pos() const { return npc->gameObject().Position(); }

  testkit::Harness h;
  engine::GameObject* map = nullptr;
  game::NPC* npc = nullptr;
};

TEST_F(NpcWalkTest, AWanderStepIntoAWallKeepsItsIndex) {
  Wall({6, 5});
  npc->movementPattern = {{1, 0}, {0, 1}};
  h.StepSeconds(2.f);
  EXPECT_EQ(pos(), (engine::Vec2{5.5f, 5.5f}));
  EXPECT_EQ(npc->currPattern, 0);
}

TEST_F(NpcWalkTest, AFreeWanderWalksItsStepsInTurn) {
  npc->movementPattern = {{1, 0}, {-1, 0}};
  h.RunUntil([this] { return npc->currPattern == 1; }, 120);
  EXPECT_EQ(pos(), (engine::Vec2{6.5f, 5.5f}));
  h.RunUntil([this] { return npc->currPattern == 0; }, 120);
  EXPECT_EQ(pos(), (engine::Vec2{5.5f, 5.5f}));
}

TEST_F(NpcWalkTest, AnEmptyPatternNeverWalks) {
  h.StepSeconds(5.f);
  EXPECT_EQ(pos(), (engine::Vec2{5.5f, 5.5f}));
  EXPECT_EQ(npc->state, game::NPC::NPCState::Idle);
}

// The schedule's walk starts while a wander step slides: the step is cancelled, so the walk
// goes round the wall to its goal and nothing slides the figure back afterwards.
TEST_F(NpcWalkTest, AScheduleWalkCancelsTheWanderAndGoesRoundWalls) {
  for (int y = 3; y <= 8; ++y) Wall({10, static_cast<float>(y)});
  npc->movementPattern = {{0, 1}, {0, -1}};
  game::Schedule work;
  work.scheduleName = "Work";
  work.hour = 8;
  work.startPos = {5.5f, 5.5f};
  game::MoveActionPattern leg;
  leg.walkTo = {12.5f, 5.5f};
  work.moveToActions.push_back(leg);
  work.dirOnStop = game::FacingDirection::Left;
  npc->schedule.schedules = {work};
  h.RunUntil([this] { return npc->state == game::NPC::NPCState::Walking; }, 120);
  npc->StartTimeState(8 * 60);
  bool throughWall = false;
  h.RunUntil(
      [this, &throughWall] {
        const engine::Vec2 p = pos();
        throughWall |= p.x > 10.f && p.x < 11.f && p.y > 3.f && p.y < 9.f;
        return !npc->InTransition();
      },
      600);
  EXPECT_FALSE(throughWall);
  EXPECT_EQ(pos(), (engine::Vec2{12.5f, 5.5f}));
  npc->movementPattern.clear();
  h.StepSeconds(1.f);
  EXPECT_EQ(pos(), (engine::Vec2{12.5f, 5.5f}));
  EXPECT_EQ(npc->currSchedule()->scheduleName, "Work");
  EXPECT_EQ(npc->animator()->currDir, game::FacingDirection::Left);
}

// A schedule that ends indoors hides the figure; placing it by the schedule in force after a
// load shows it again where that schedule ends.
TEST_F(NpcWalkTest, PlacingByTheScheduleInForceShowsOrHidesTheFigure) {
  game::Schedule day;
  day.hour = 8;
  day.startPos = {5.5f, 5.5f};
  game::MoveActionPattern leg;
  leg.walkTo = {7.5f, 9.5f};
  day.moveToActions.push_back(leg);
  game::Schedule night = day;
  night.hour = 20;
  night.activeAfter = false;
  npc->schedule.schedules = {day, night};
  npc->SetTimeState(23 * 60);
  EXPECT_FALSE(npc->gameObject().activeSelf());
  npc->SetTimeState(14 * 60);
  EXPECT_TRUE(npc->gameObject().activeSelf());
  EXPECT_EQ(pos(), (engine::Vec2{7.5f, 9.5f}));
}

}  // namespace
