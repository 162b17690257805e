/*
 * Exercises a character's movement on the tile grid: a test puts a figure down, starts a step,
 * advances frames and then checks where it stands, which way it faces, its speed and how often its
 * end callback ran. A step slides over several frames, so a test has to run h.Step or h.RunUntil
 * before it can judge the landing. Checks placed straight after StartMove look at what must
 * already hold before another frame runs. Tile centres lie on halves, and landings are compared
 * exactly, so a slide that stops slightly short fails.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/seq/Scheduler.h"
#include "engine/tiles/Tilemap.h"
#include "game/world/Ledge.h"
#include "game/world/MapArea.h"

namespace worldtest {
namespace {

using game::GameLayers;

TEST_F(GridFixture, FigureSnapsToTheTileCentreWhenMade) {
  // The tile is found by rounding down, not towards zero: 3.9 lies in tile 3, centre 3.5, and -0.2
  // lies in tile -1, centre -0.5. Truncation would give 0.5 for y.
  game::Character& c = Figure({3.9f, -0.2f});
  EXPECT_EQ(PosOf(c), (engine::Vec2{3.5f, -0.5f}));
}

TEST_F(GridFixture, StepSlidesOneTileAtItsSpeedAndLandsExactly) {
  game::Character& c = Figure({0.5f, 0.5f});
  h.Step();  // a frame's time has passed, as it has whenever game code starts a step
  int over = 0;
  c.StartMove({1, 0}, [&] { ++over; });
  EXPECT_TRUE(c.isMoving);
  // Speed 5 for a sixtieth of a second is about 0.083, so x is near 0.583 here.
  EXPECT_NEAR(PosOf(c).x, 0.5f + 5.f / 60.f, 1e-4f);  // the first slice moves at once
  h.RunUntil([&] { return !c.isMoving; }, 60);
  EXPECT_EQ(PosOf(c), (engine::Vec2{1.5f, 0.5f}));
  EXPECT_EQ(over, 1);
}

// A figure teleported mid-step (a schedule placing it) stays where it was put.
TEST_F(GridFixture, AFigurePutElsewhereMidStepStaysThere) {
  game::Character& c = Figure({0.5f, 0.5f});
  h.Step();
  int over = 0;
  c.StartMove({1, 0}, [&] { ++over; });
  // A tile at speed 5 takes about 12 frames, so the slide is still under way when the position is
  // overwritten.
  h.Step(3);
  c.gameObject().SetPosition({10.5f, 4.5f});
  h.Step(30);
  EXPECT_EQ(PosOf(c), (engine::Vec2{10.5f, 4.5f}));
  EXPECT_FALSE(c.isMoving);
  // The callback still runs once although the figure never reached the step's target, so code
  // waiting for the step's end is not left hanging.
  EXPECT_EQ(over, 1);
  c.StartMove({0, 1});  // and walks on from there
  h.RunUntil([&] { return !c.isMoving; }, 60);
  EXPECT_EQ(PosOf(c), (engine::Vec2{10.5f, 5.5f}));
}

// A second step waited on while one runs is refused: it would slide the figure twice over.
TEST_F(GridFixture, ASecondStepWhileOneRunsIsRefused) {
  game::Character& c = Figure({0.5f, 0.5f});
  h.Step();
  c.StartMove({1, 0});
  int secondOver = 0;
  // Move is started directly as a coroutine beside the running step, not through StartMove.
  c.StartCo(c.Move(
      {0, 1}, [&] { ++secondOver; }, true, true, 0));
  h.RunUntil([&] { return !c.isMoving; }, 60);
  h.Step(30);
  EXPECT_EQ(PosOf(c), (engine::Vec2{1.5f, 0.5f}));
  // A refused step does not report an end. This differs from a step blocked by a tile, which does
  // run its callback.
  EXPECT_EQ(secondOver, 0);
  c.StartCo(c.Move({0, 1}, nullptr, true, true, 0));  // once it is over, steps go again
  h.RunUntil([&] { return !c.isMoving; }, 60);
  EXPECT_EQ(PosOf(c), (engine::Vec2{1.5f, 1.5f}));
}

// The next step started from a step's end (a walking pattern) is not refused.
TEST_F(GridFixture, AStepStartedWhenOneEndsGoes) {
  game::Character& c = Figure({0.5f, 0.5f});
  h.Step();
  // The inner step has no callback, so the chain ends after two tiles: 0.5, 1.5, 2.5. At about 12
  // frames a tile, 60 frames are ample.
  c.StartMove({1, 0}, [&] { c.StartMove({1, 0}); });
  h.Step(60);
  EXPECT_EQ(PosOf(c), (engine::Vec2{2.5f, 0.5f}));
}

struct BlockCase {
  const char* name;
  int layer;
  bool surfing;
  // Whether the figure is expected to stay at x 0.5 instead of reaching 1.5.
  bool blocked;
};

class BlockingTest : public GridFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockingTest, TargetTileBlocksByLayer) {
  const BlockCase& k = GetParam();
  Block({1, 0}, k.layer);
  game::Character& c = Figure({0.5f, 0.5f});
  c.animator()->isSurfing = k.surfing;
  int over = 0;
  c.StartMove({1, 0}, [&] { ++over; });
  // A fixed count suits both outcomes: a free step needs about 12 frames, and a blocked one has
  // nothing to wait for.
  h.Step(20);
  EXPECT_EQ(PosOf(c).x, k.blocked ? 0.5f : 1.5f) << k.name;
  EXPECT_EQ(over, 1) << "onMoveOver runs for blocked and free steps alike";
  EXPECT_EQ(c.animator()->currDir, game::FacingDirection::Right) << "turns towards the tile";
  EXPECT_FALSE(c.isMoving);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, BlockingTest,
    ::testing::Values(BlockCase{"wall", GameLayers::kSolidLayer, false, true},
                      BlockCase{"interactable", GameLayers::kInteractableLayer, false, true},
                      BlockCase{"player", GameLayers::kPlayerLayer, false, true},
                      BlockCase{"water", GameLayers::kWaterLayer, false, true},
                      BlockCase{"water while surfing", GameLayers::kWaterLayer, true, false},
                      BlockCase{"grass", GameLayers::kGrassLayer, false, false},
                      BlockCase{"walk-over usable", GameLayers::kInteractWalkLayer, false, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Test names may not contain spaces or hyphens, so "water while surfing" becomes
      // "water_while_surfing". The cast matters because std::isalnum is undefined for negative
      // char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(GridFixture, SurferLeavingTheWaterStopsSurfing) {
  Block({1, 0}, GameLayers::kWaterLayer);
  game::Character& c = Figure({0.5f, 0.5f});
  c.animator()->isSurfing = true;
  c.StartMove({1, 0});
  EXPECT_TRUE(c.animator()->isSurfing) << "still water ahead";
  h.RunUntil([&] { return !c.isMoving; });
  // The water covers tile 1 only, and this step aims at x 2.5. The flag is read with no frame in
  // between, so surfing has to end as the step starts, not when it lands.
  c.StartMove({1, 0});
  EXPECT_FALSE(c.animator()->isSurfing) << "no water within 0.3 of the next tile";
}

TEST_F(GridFixture, GivenSpeedLastsOneStepAndIsRestoredEvenWhenBlocked) {
  game::Character& c = Figure({0.5f, 0.5f});
  h.Step();
  // The last argument is the speed for this step alone: 8 / 60 is about 0.133 for the first slice,
  // and 5 must be back afterwards.
  c.StartMove({1, 0}, nullptr, true, true, 8);
  EXPECT_FLOAT_EQ(c.moveSpeed, 8);
  EXPECT_NEAR(PosOf(c).x, 0.5f + 8.f / 60.f, 1e-4f);
  h.RunUntil([&] { return !c.isMoving; });
  EXPECT_FLOAT_EQ(c.moveSpeed, 5);

  // The figure now stands at 1.5, so tile 2 is directly ahead. The speed is checked without
  // running a frame, so a blocked step must restore it before StartMove returns.
  Block({2, 0}, GameLayers::kSolidLayer);
  c.StartMove({1, 0}, nullptr, true, true, 8);
  EXPECT_FLOAT_EQ(c.moveSpeed, 5);
  EXPECT_EQ(PosOf(c).x, 1.5f);
}

TEST_F(GridFixture, CancelledStepLeavesTheFigureStandingWithItsSpeed) {
  game::Character& c = Figure({0.5f, 0.5f});
  c.StartMove({1, 0}, nullptr, true, true, 8);
  // At speed 8 a tile takes 7.5 frames, so two frames leave the figure between tiles.
  h.Step(2);
  c.CancelMove();
  EXPECT_FALSE(c.isMoving);
  EXPECT_FLOAT_EQ(c.moveSpeed, 5);
  const float x = PosOf(c).x;
  // Ten frames would be enough to finish the slide if it were still running.
  h.Step(10);
  EXPECT_EQ(PosOf(c).x, x) << "stays where the slide brought it";
}

TEST_F(GridFixture, LedgeJumpsOnlyThePlayerAndOnlyInItsDirection) {
  game::Ledge& ledge = Block({0, -1}, GameLayers::kLedgeLayer, true).AddComponent<game::Ledge>();
  struct Case {
    const char* name;
    bool player;
    engine::Vec2 dir;  // the ledge's
    // From y 0.5 a jump clears the ledge tile and lands two tiles down at -1.5. In the other cases
    // it is an ordinary step onto the ledge tile at -0.5.
    engine::Vec2 landing;
    // A jump does not run the step's callback, hence 0 for it and 1 for ordinary steps.
    int over;  // end-of-step callbacks
  };
  const Case cases[] = {
      {"player, down the ledge", true, {0, -1}, {0.5f, -1.5f}, 0},
      {"player, ledge facing the other way", true, {1, 0}, {0.5f, -0.5f}, 1},
      {"townsperson, down the ledge", false, {0, -1}, {0.5f, -0.5f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One ledge serves all the cases, so its direction is set again for each.
    ledge.xDir = static_cast<int>(c.dir.x);
    ledge.yDir = static_cast<int>(c.dir.y);
    game::Character& ch = Figure({0.5f, 0.5f});
    // Having a PlayerController is what sets the player apart from a townsperson here.
    if (c.player) ch.gameObject().AddComponent<game::PlayerController>();
    int over = 0;
    ch.StartMove(
        {0, -1}, [&] { ++over; }, true, true, 8);
    h.RunUntil([&] { return !ch.isMoving; }, 120);
    EXPECT_EQ(PosOf(ch), c.landing);
    EXPECT_EQ(over, c.over);
    EXPECT_FLOAT_EQ(ch.moveSpeed, 5);
    h.engine().Destroy(ch.gameObject());
    h.Step();
  }
}

TEST_F(GridFixture, ObjectTilesBlockThePlayerButNotTownspeople) {
  engine::GameObject& mapObj = h.engine().CreateObject("Map");
  auto& area = mapObj.AddComponent<game::MapArea>();
  auto& objects = mapObj.AddComponent<engine::Tilemap>();
  // The tile gets no collider. It can only block through the area's objectMap, which the player
  // reaches by its currentMapArea.
  objects.SetTile({1, 0}, std::make_shared<engine::Tile>());
  area.objectMap = engine::Ref<engine::Tilemap>(objects);

  game::Character& townsperson = Figure({0.5f, 0.5f});
  townsperson.StartMove({1, 0});
  h.RunUntil([&] { return !townsperson.isMoving; });
  EXPECT_EQ(PosOf(townsperson).x, 1.5f);

  engine::GameObject& p = h.engine().CreateObject("Player");
  p.localPosition = {0.5f, 0.5f};
  p.AddComponent<game::CharacterAnimator>();
  auto& ch = p.AddComponent<game::Character>();
  p.AddComponent<game::PlayerController>().currentMapArea = engine::Ref<game::MapArea>(area);
  EXPECT_TRUE(ch.IsPathClear({0.5f, 1.5f}));
  ch.StartMove({1, 0});
  h.Step(20);
  EXPECT_EQ(p.Position().x, 0.5f);
  EXPECT_EQ(ch.animator()->currDir, game::FacingDirection::Right);
}

TEST_F(GridFixture, TownspersonCannotStepOntoThePlayer) {
  // This figure has the player layer and a collider but no PlayerController, so the layer is what
  // stops the other one.
  Figure({1.5f, 0.5f}, GameLayers::kPlayerLayer).gameObject().AddComponent<engine::BoxCollider>();
  game::Character& c = Figure({0.5f, 0.5f});
  c.StartMove({1, 0});
  h.Step(20);
  EXPECT_EQ(PosOf(c).x, 0.5f);
}

TEST_F(GridFixture, WalkSpeedFromMudAndRunning) {
  game::Character& c = Figure({0.5f, 0.5f});
  struct Case {
    bool mud, run;
    float speed;
  };
  // Running adds 2.5 to the base of 5 and mud takes off 1.25. Both together give 6.25, where
  // multiplying 1.5 by 0.75 would give 5.625. The same figure is used throughout, so a speed must
  // not build on the previous one.
  for (Case k : {Case{false, false, 5}, Case{false, true, 7.5f}, Case{true, false, 3.75f},
                 Case{true, true, 6.25f}}) {
    c.isInMud = k.mud;
    c.isRunning = k.run;
    c.SetWalkSpeed();
    EXPECT_FLOAT_EQ(c.moveSpeed, k.speed) << k.mud << k.run;
  }
}

TEST_F(GridFixture, LookTowardsTurnsOnlyAlongOneAxis) {
  game::Character& c = Figure({0.5f, 0.5f});
  // Tiles are compared, not raw positions: y 0.9 and 0.5 are both in row 0, so this counts as
  // straight right. Three tiles away still gives a MoveX of 1.
  c.LookTowards({3.2f, 0.9f});
  EXPECT_EQ(c.animator()->MoveX, 1);
  EXPECT_EQ(c.animator()->MoveY, 0);
  c.LookTowards({0.5f, -4.5f});
  EXPECT_EQ(c.animator()->MoveX, 0);
  EXPECT_EQ(c.animator()->MoveY, -1);
  c.LookTowards({2.5f, 2.5f});  // diagonal: unchanged
  EXPECT_EQ(c.animator()->MoveY, -1);
}

TEST_F(GridFixture, MovePatternWalksEveryStepInOrderWithoutCollision) {
  Block({1, 0}, GameLayers::kSolidLayer);
  game::Character& c = Figure({0.5f, 0.5f});
  // The handle covers the whole pattern, while isMoving concerns a single step.
  engine::SeqHandle run =
      h.engine().scheduler().Start(c.StartMovePatternCo({{1, 0}, {0, 1}, {-1, 0}}));
  h.RunUntil([&] { return !run.IsRunning(); }, 200);
  // Right, up and left add up to one tile up. If the wall had stopped the first step, x would end
  // at -0.5.
  EXPECT_EQ(PosOf(c), (engine::Vec2{0.5f, 1.5f}));
}

}  // namespace
}  // namespace worldtest
