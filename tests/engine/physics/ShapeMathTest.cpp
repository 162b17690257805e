/*
 * Runs the overlap and cast functions on tables of cases worked out by hand, with no engine or
 * scene involved. The loops attach each row's description to its checks, so a failure names its
 * case. Overlap rows are tried in both argument orders, while cast rows compare distance and
 * normal only where a hit is expected. A last test checks where the contact point lies.
 */
#include "engine/physics/ShapeMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
namespace sm = engine::shape_math;

namespace {

struct OverlapCase {
  const char* what;
  Shape a, b;
  bool overlaps;
};

// A full width and height, so a box centred at x = 3 spans 2.5 to 3.5.
const Vec2 kUnitBox{1, 1};

}  // namespace

TEST(ShapeMath, OverlapIsStrictAndSymmetric) {
  // For the two corner rows the corner is (0.5, 0.5): a centre at 0.8 is 0.3 x sqrt(2) = 0.42
  // away, beyond radius 0.4, while one at 0.7 is only 0.28 away.
  const OverlapCase cases[] = {
      {"boxes sharing an edge", Shape::Box({0.5f, 0.5f}, kUnitBox),
       Shape::Box({1.5f, 0.5f}, kUnitBox), false},
      {"boxes overlapping a sliver", Shape::Box({0.5f, 0.5f}, kUnitBox),
       Shape::Box({1.49f, 0.5f}, kUnitBox), true},
      {"boxes sharing a corner", Shape::Box({0, 0}, kUnitBox), Shape::Box({1, 1}, kUnitBox), false},
      {"point inside box", Shape::Point({0.2f, 0.1f}), Shape::Box({0, 0}, kUnitBox), true},
      {"point on box edge", Shape::Point({0.5f, 0}), Shape::Box({0, 0}, kUnitBox), false},
      {"circle tangent to box side", Shape::Circle({1, 0}, 0.5f), Shape::Box({0, 0}, kUnitBox),
       false},
      {"circle into box side", Shape::Circle({0.95f, 0}, 0.5f), Shape::Box({0, 0}, kUnitBox), true},
      // Near the corner the bounding boxes overlap but the circle does not reach.
      {"circle off box corner", Shape::Circle({0.8f, 0.8f}, 0.4f), Shape::Box({0, 0}, kUnitBox),
       false},
      {"circle over box corner", Shape::Circle({0.7f, 0.7f}, 0.4f), Shape::Box({0, 0}, kUnitBox),
       true},
      {"circle centre inside box", Shape::Circle({0.1f, 0}, 0.01f), Shape::Box({0, 0}, kUnitBox),
       true},
      {"tangent circles", Shape::Circle({0, 0}, 0.5f), Shape::Circle({1, 0}, 0.5f), false},
      {"overlapping circles", Shape::Circle({0, 0}, 0.5f), Shape::Circle({0.9f, 0}, 0.5f), true},
      // The game's 0.3 probe at a tile centre never reaches the neighbouring tile.
      {"probe at tile centre vs next tile", Shape::Circle({0.5f, 0.5f}, 0.3f),
       Shape::Box({1.5f, 0.5f}, kUnitBox), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sm::Overlap(c.a, c.b), c.overlaps) << c.what;
    // Circle against box and box against circle must agree, whichever comes first.
    EXPECT_EQ(sm::Overlap(c.b, c.a), c.overlaps) << c.what << " (swapped)";
  }
}

struct CastCase {
  const char* what;
  Shape moving;
  // Rows give a unit vector, so distances are in world units; the diagonal one is normalised for
  // that.
  Vec2 dir;
  float maxDistance;
  Shape target;
  bool hits;
  // Unused, like the normal, when hits is false.
  float distance;
  Vec2 normal;
};

TEST(ShapeMath, CastFindsFirstContact) {
  // Distances are travelled by the moving shape's centre. The first row gives 3 - 0.5 - 0.1 = 2.4;
  // the corner row gives sqrt(2) from centre to corner, less the radius 1. A start inside counts
  // as a hit at 0, with the normal against the direction.
  const CastCase cases[] = {
      {"box towards wall",
       Shape::Box({0, 0}, {0.2f, 0.2f}),
       {1, 0},
       5,
       Shape::Box({3, 0}, kUnitBox),
       true,
       2.4f,
       {-1, 0}},
      {"box stops short",
       Shape::Box({0, 0}, {0.2f, 0.2f}),
       {1, 0},
       2,
       Shape::Box({3, 0}, kUnitBox),
       false,
       0,
       {}},
      {"box grazes top edge",
       Shape::Box({0, 0.6f}, {0.2f, 0.2f}),
       {1, 0},
       5,
       Shape::Box({3, 0}, kUnitBox),
       false,
       0,
       {}},
      {"starts inside",
       Shape::Box({3, 0}, {0.2f, 0.2f}),
       {1, 0},
       5,
       Shape::Box({3, 0}, kUnitBox),
       true,
       0,
       {-1, 0}},
      {"wall behind",
       Shape::Box({0, 0}, {0.2f, 0.2f}),
       {-1, 0},
       5,
       Shape::Box({3, 0}, kUnitBox),
       false,
       0,
       {}},
      {"ray down onto box",
       Shape::Point({0, 5}),
       {0, -1},
       10,
       Shape::Box({0, 0}, kUnitBox),
       true,
       4.5f,
       {0, 1}},
      {"ray to circle",
       Shape::Point({-3, 0}),
       {1, 0},
       10,
       Shape::Circle({0, 0}, 1),
       true,
       2,
       {-1, 0}},
      {"ray tangent to circle",
       Shape::Point({-3, 1}),
       {1, 0},
       10,
       Shape::Circle({0, 0}, 1),
       false,
       0,
       {}},
      {"circle to box side",
       Shape::Circle({-3, 0}, 0.5f),
       {1, 0},
       10,
       Shape::Box({0, 0}, kUnitBox),
       true,
       2,
       {-1, 0}},
      {"circle to box corner", Shape::Circle({-1.5f, -1.5f}, 1), Vec2{1, 1}.Normalized(), 10,
       Shape::Box({0, 0}, kUnitBox), true, std::sqrt(2.f) - 1, Vec2{-1, -1}.Normalized()},
      {"box to circle",
       Shape::Box({-3, 0}, {1, 1}),
       {1, 0},
       10,
       Shape::Circle({0, 0}, 0.5f),
       true,
       2,
       {-1, 0}},
  };
  for (const auto& c : cases) {
    CastContact hit;
    // ASSERT, because the contact below is meaningful only if the result is as expected.
    ASSERT_EQ(sm::Cast(c.moving, c.dir, c.maxDistance, c.target, hit), c.hits) << c.what;
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.what;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.what;
  }
}

TEST(ShapeMath, CastContactPointLiesOnTarget) {
  CastContact hit;
  // The box is shifted to x -0.3 to 0.7, so a point at x = 0 shows that the contact lies on the
  // ray, not above the box's centre.
  ASSERT_TRUE(sm::Cast(Shape::Point({0, 5}), {0, -1}, 10, Shape::Box({0.2f, 0}, kUnitBox), hit));
  EXPECT_NEAR(hit.point.x, 0, 1e-5f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
  // The moving circle stops with its centre at -1.5; the point reported is -1, on the target's
  // edge.
  ASSERT_TRUE(sm::Cast(Shape::Circle({-3, 0}, 0.5f), {1, 0}, 10, Shape::Circle({0, 0}, 1), hit));
  EXPECT_NEAR(hit.point.x, -1, 1e-5f);
  EXPECT_NEAR(hit.point.y, 0, 1e-5f);
}
