#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace worldtest {
namespace {

using engine::Key;

game::WorldOptions At(int map, engine::Vec2 position) {
  game::WorldOptions o;
  o.mapId = map;
  o.position = position;
  return o;
}

// The route's ledge row at y 27, jumped down-screen; the player stands above it.
class RouteLedge : public MapFixture {
 protected:
  RouteLedge() : MapFixture(At(1, {94.5f, 28.5f})) {}
};

// A held key used to start a grid step in mid-air, so the figure landed off the grid.
TEST_F(RouteLedge, KeyHeldThroughTheJumpLandsTwoTilesOnOnTheTileCentre) {
  h.Press(Key::Down);
  ASSERT_TRUE(h.RunUntil([this] { return character().IsJumping(); }, 60));
  int frames = 0;
  while (character().IsJumping() && frames < 120) {
    EXPECT_TRUE(character().isMoving) << "frame " << frames << " of the jump";
    h.Step();
    ++frames;
  }
  EXPECT_EQ(pos(), (engine::Vec2{94.5f, 26.5f})) << "the frame it lands, before any step";
  EXPECT_NEAR(frames, 30, 2) << "half a second";
  EXPECT_EQ(gc.state(), game::GameState::FreeRoam);
  h.Step(3);  // the key still held walks on from the landing
  h.Release(Key::Down);
  SettleStep();
  EXPECT_EQ(pos(), (engine::Vec2{94.5f, 25.5f}));
}

// Climbing back up is a wall: the ledge's tiles are solid from every other side.
TEST_F(RouteLedge, TheLedgeCannotBeClimbed) {
  PlaceAt({94.5f, 26.5f});
  h.Hold(Key::Up, 2);
  SettleStep();
  h.Hold(Key::Up, 2);
  SettleStep();
  EXPECT_EQ(pos(), (engine::Vec2{94.5f, 26.5f}));
}

// The farm's mud patch covers x 8..13, y 70..74; the player starts two tiles above it.
class FarmMud : public MapFixture {
 protected:
  FarmMud() : MapFixture(At(3, {10.5f, 76.5f})) {}
  // Frames one step takes (the first key frame may only turn the player).
  int Step(Key key) {
    h.Press(key);
    EXPECT_TRUE(h.RunUntil([this] { return character().isMoving; }, 10));
    h.Release(key);
    int frames = 0;
    while (character().isMoving && frames < 120) {
      h.Step();
      ++frames;
    }
    h.Step(2);
    return frames;
  }
};

// A second visit used to walk at full speed: the step path fires mud once a run.
TEST_F(FarmMud, MudSlowsTheStepsInItAndLeavingItRestoresTheSpeed) {
  const int normal = Step(Key::Down);  // to 75.5
  Step(Key::Down);                     // into the mud at 74.5
  EXPECT_TRUE(character().isInMud);
  const int inMud = Step(Key::Down);  // 73.5, in the mud
  EXPECT_GE(inMud, normal + 3) << "three quarters of the speed";
  Step(Key::Up);
  Step(Key::Up);  // out at 75.5
  EXPECT_FALSE(character().isInMud);
  EXPECT_EQ(Step(Key::Up), normal);
  Step(Key::Down);
  Step(Key::Down);  // back in at 74.5
  EXPECT_TRUE(character().isInMud);
  EXPECT_EQ(Step(Key::Down), inMud);
  EXPECT_EQ(pos(), (engine::Vec2{10.5f, 73.5f}));
}

}  // namespace
}  // namespace worldtest
