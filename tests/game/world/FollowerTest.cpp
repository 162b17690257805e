#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace worldtest {
namespace {

using engine::Key;

class FollowerFixture : public MapFixture {
 protected:
  FollowerFixture() : MapFixture(WithFollower()) {}
  static game::WorldOptions WithFollower() {
    game::WorldOptions o;
    o.follower = true;
    return o;
  }
  engine::Vec2 followerPos() { return world.follower->gameObject().Position(); }
  void Walk(Key key, int steps) {
    for (int i = 0; i < steps; ++i) {
      h.Hold(key, 2);
      SettleStep();
      h.RunUntil([this] { return !world.follower->isMoving; }, 60);
    }
  }
};

TEST_F(FollowerFixture, FollowerIsPlacedOnAFreeNeighbourRightFirst) {
  EXPECT_EQ(followerPos(), (engine::Vec2{45.5f, 14.5f}));
}

struct Leg {
  Key key;
  engine::Vec2 behind;  // where the follower stands, from the player, after the walk
};

// The follower walks onto the tile the player leaves, so it ends one tile behind whichever
// way the player goes; to the right too (stopping "one tile early" there would keep it put).
TEST_F(FollowerFixture, FollowerTrailsOneTileBehindInEveryDirection) {
  for (Leg leg : {Leg{Key::Right, {-1, 0}}, Leg{Key::Down, {0, 1}}, Leg{Key::Left, {1, 0}},
                  Leg{Key::Right, {-1, 0}}, Leg{Key::Down, {0, 1}}}) {
    Walk(leg.key, 3);
    EXPECT_EQ(followerPos(), pos() + leg.behind)
        << "after walking key " << static_cast<int>(leg.key);
  }
}

TEST_F(FollowerFixture, MoveFollowMonPutsItOnThePlayerFacingTheSameWay) {
  Walk(Key::Down, 1);
  player().MoveFollowMon();
  EXPECT_EQ(followerPos(), pos());
  EXPECT_EQ(world.follower->animator()->currDir, game::FacingDirection::Down);
}

}  // namespace
}  // namespace worldtest
