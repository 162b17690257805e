/*
 * Checks how a VelocityBody moves its object and what stops it. Mover builds a body with a box and
 * a velocity, and the tests step whole frames and compare the final position with hand-worked
 * numbers. A velocity of 60 means one unit a frame, so an unblocked body's expected x can be read
 * off the step count. Overlapping asks the physics world itself whether a stopped body is really
 * clear of its neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/VelocityBody.h"

using namespace engine;

namespace {

class Bodies : public ::testing::Test, public PhysicsTestScene {
 protected:
  VelocityBody& Mover(Vec2 pos, Vec2 velocity, Vec2 size = {0.5f, 0.5f}) {
    auto& c = Box("mover", pos, size);
    auto& b = c.gameObject().AddComponent<VelocityBody>();
    b.velocity = velocity;
    return b;
  }
  bool Overlapping(VelocityBody& b) {
    Vec2 p = b.gameObject().Position();
    // The query box has the default Mover size, so the answer fits bodies of 0.5 by 0.5. The
    // body's own collider is always in reach and is skipped by comparing objects.
    for (Collider* c : physics().OverlapBoxAll(p, {0.5f, 0.5f}, LayerMask::Everything()))
      if (&c->gameObject() != &b.gameObject()) return true;
    return false;
  }
};

}  // namespace

TEST_F(Bodies, MovesByVelocityTimesScaledTime) {
  auto& b = Mover({0, 0}, {6, -3});
  // Ten frames are a sixth of a second: 6 / 6 = 1 across and -3 / 6 = -0.5 down.
  h.Step(10);
  EXPECT_NEAR(b.gameObject().Position().x, 1, 1e-4f);
  EXPECT_NEAR(b.gameObject().Position().y, -0.5f, 1e-4f);
  h.engine().time().timeScale = 0;
  h.Step(10);
  EXPECT_NEAR(b.gameObject().Position().x, 1, 1e-4f);
}

TEST_F(Bodies, StopsShortOfAWallWithoutTouchingIt) {
  Box("wall", {3, 0});
  auto& b = Mover({0, 0}, {60, 0});
  h.Step(10);
  float x = b.gameObject().Position().x;
  EXPECT_NEAR(x, 2.25f, 0.01f);
  // The wall begins at 2.5 and the body reaches 0.25 ahead, so 2.25 would be exact contact. A
  // small gap must remain.
  EXPECT_LT(x, 2.25f);
  EXPECT_FALSE(Overlapping(b));
}

TEST_F(Bodies, SlidesAlongAWall) {
  Tiles({"##########"});  // a floor along row 0
  // Each frame asks for half a unit right and half a unit down. The floor's top is at 1, so y
  // stops near 1.25 in the first frame while x covers 10 * 0.5 = 5 units.
  auto& b = Mover({0.5f, 1.5f}, {30, -30});
  h.Step(10);
  Vec2 p = b.gameObject().Position();
  EXPECT_NEAR(p.x, 5.5f, 1e-3f);  // x keeps going
  EXPECT_NEAR(p.y, 1.25f, 0.01f);
  EXPECT_FALSE(Overlapping(b));
}

TEST_F(Bodies, TriggersAndMaskedLayersDoNotBlock) {
  auto& zone = Box("zone", {1, 0});
  zone.isTrigger = true;
  Box("glass", {2, 0}, {1, 1}, 7);
  auto& b = Mover({0, 0}, {60, 0});
  b.collisionMask = ~LayerMask::Layer(7);
  h.Step(4);
  EXPECT_NEAR(b.gameObject().Position().x, 4, 1e-4f);
}

TEST_F(Bodies, CanLeaveAColliderItStartsInside) {
  Box("rock", {0, 0});
  // Starts at the rock's centre. If an existing overlap blocked movement, the body could never get
  // out.
  auto& b = Mover({0, 0}, {60, 0});
  h.Step(2);
  EXPECT_NEAR(b.gameObject().Position().x, 2, 1e-4f);
}

TEST_F(Bodies, HiddenBodiesStayPut) {
  auto& b = Mover({0, 0}, {60, 0});
  b.gameObject().SetActive(false);
  h.Step(3);
  EXPECT_EQ(b.gameObject().Position().x, 0);
  // Now the object is shown but the component is off, which must hold the body just as well.
  b.SetEnabled(false);
  b.gameObject().SetActive(true);
  h.Step(3);
  EXPECT_EQ(b.gameObject().Position().x, 0);
}

TEST_F(Bodies, WithoutAShapeMovesFreely) {
  Box("wall", {1, 0});
  auto& o = h.engine().CreateObject("ghost");
  auto& b = o.AddComponent<VelocityBody>();
  b.velocity = {60, 0};
  h.Step(3);
  EXPECT_NEAR(o.Position().x, 3, 1e-4f);
}

TEST_F(Bodies, BodiesSeeWhereOthersMovedThisFrame) {
  auto& a = Mover({0, 0}, {60, 0});
  // Whichever body goes first lands on x = 1, and the other must stop half a unit away from there.
  // Tested against the positions at the start of the frame, both would reach 1 and overlap.
  auto& b = Mover({2, 0}, {-60, 0});
  h.Step(3);
  float ax = a.gameObject().Position().x, bx = b.gameObject().Position().x;
  EXPECT_LT(ax, bx);
  EXPECT_GE(bx - ax, 0.5f);  // never overlapping
  EXPECT_FALSE(Overlapping(a));
}

TEST_F(Bodies, WorldChangesBetweenFramesReachTheStep) {
  auto& wall = Box("wall", {-50, 0});
  auto& b = Mover({0, 0}, {6, 0});
  // Lets the physics world take in the wall at its far position before it is moved. The body
  // advances 0.1 here.
  h.Step();
  wall.gameObject().SetPosition({1, 0});  // moved in front of the body
  h.Step(20);
  EXPECT_NEAR(b.gameObject().Position().x, 0.25f, 0.01f);
  h.engine().Destroy(wall.gameObject());
  h.Step(10);
  EXPECT_GT(b.gameObject().Position().x, 0.9f);
  // Many new colliders at once, the nearest one in the middle of the list.
  for (int i = 0; i < 100; ++i) Box("post", {i == 50 ? 3.f : 10.f + i, 0});
  // Six units of travel, enough to pass x = 3 but not to reach the posts that start at 10, so only
  // the post added in the middle can explain the stop.
  h.Step(60);
  EXPECT_NEAR(b.gameObject().Position().x, 2.25f, 0.01f);
}

TEST_F(Bodies, BrokenVelocityLeavesTheObjectWhereItIs) {
  auto& b = Mover({1, 2}, {std::nanf(""), 0});
  h.Step(2);
  // NaN equals nothing, not even itself, so this fails if the bad value reaches either coordinate.
  EXPECT_EQ(b.gameObject().Position(), (Vec2{1, 2}));
}

TEST_F(Bodies, ChildCollidersDoNotBlockTheirBody) {
  auto& b = Mover({0, 0}, {60, 0});
  auto& bumper = b.gameObject().CreateChild("bumper");
  // The bumper covers x from 0.15 to 0.65, overlapping the body's front edge at 0.25 and lying
  // straight in its path.
  bumper.localPosition = {0.4f, 0};
  bumper.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
  h.Step(2);
  EXPECT_NEAR(b.gameObject().Position().x, 2, 1e-4f);
}
