/*
 * Pins down the results of the direction and grid helpers, mainly at ties, unusual values and
 * negative coordinates, where a rewrite could easily differ. Most checks are plain calls with no
 * world behind them. The search for an empty spot needs the grid fixture, because it asks the
 * physics world which neighbouring tiles are taken.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Directions.h"
#include "game/core/Grid.h"

namespace worldtest {
namespace {

using engine::Vec2;
using game::FacingDirection;
namespace Helpers = game::Helpers;

TEST(DirectionHelpers, FacingFromTwoPositions) {
  struct Case {
    Vec2 to;
    FacingDirection dir;
  };
  // Horizontal wins only when it is strictly the longer axis: {2, 1} gives Right, but the tie {1,
  // 1} gives Up. No difference at all gives Down.
  for (Case k : {Case{{1, 1}, FacingDirection::Up}, Case{{-1, -1}, FacingDirection::Down},
                 Case{{0, 0}, FacingDirection::Down}, Case{{2, 1}, FacingDirection::Right},
                 Case{{-2, 1}, FacingDirection::Left}, Case{{0.5f, 3}, FacingDirection::Up},
                 Case{{1, -3}, FacingDirection::Down}}) {
    EXPECT_EQ(Helpers::GetFacingDirection({0, 0}, k.to), k.dir) << k.to.x << "," << k.to.y;
  }
}

TEST(DirectionHelpers, FacingFromNumberAndOpposite) {
  EXPECT_EQ(Helpers::GetFacingDirection(0), FacingDirection::Up);
  EXPECT_EQ(Helpers::GetFacingDirection(2), FacingDirection::Left);
  EXPECT_EQ(Helpers::GetFacingDirection(4), FacingDirection::Right);
  EXPECT_EQ(Helpers::GetFacingDirection(-1), FacingDirection::Right);
  EXPECT_EQ(Helpers::GetOppositeDirection(FacingDirection::Left), FacingDirection::Right);
  EXPECT_EQ(Helpers::GetOppositeDirection(FacingDirection::Down), FacingDirection::Up);
  EXPECT_EQ(Helpers::GetOppositeDirection(FacingDirection::Up), FacingDirection::Down);
  // None has no real opposite and gives Down; as an offset, below, it counts as Right.
  EXPECT_EQ(Helpers::GetOppositeDirection(FacingDirection::None), FacingDirection::Down);
}

TEST(DirectionHelpers, OffsetsAndNudges) {
  EXPECT_EQ(Helpers::GetPosFacingDirection(FacingDirection::Down, 2), (Vec2{0, -2}));
  EXPECT_EQ(Helpers::GetPosFacingDirection(FacingDirection::None, 3), (Vec2{3, 0}));
  EXPECT_EQ(Helpers::GetDirectionAmount(FacingDirection::Left), (Vec2{-0.005f, 0}));
  // The two conversions differ only below zero: VecToVecInt cuts -1.7 to -1, while VecToVecInt2
  // rounds it down to -2. Both turn 2.7 into 2.
  EXPECT_EQ(Helpers::VecToVecInt({-1.7f, 2.7f}), (engine::Vec2i{-1, 2}));
  EXPECT_EQ(Helpers::VecToVecInt2({-1.7f, 2.7f}), (engine::Vec2i{-2, 2}));
}

TEST_F(GridFixture, EmptySpotPrefersRightThenLeftDownUp) {
  auto& physics = h.engine().physics();
  const engine::LayerMask mask = game::GameLayers::i->InteractableLayers();
  const Vec2 spot{5.5f, 5.5f};
  EXPECT_EQ(Helpers::GetEmptySpotAround(physics, mask, spot), (Vec2{6.5f, 5.5f}));
  // The blocks pile up: each one closes the spot just returned, which forces the search on to its
  // next choice.
  Block({6, 5}, game::GameLayers::kInteractableLayer);
  EXPECT_EQ(Helpers::GetEmptySpotAround(physics, mask, spot), (Vec2{4.5f, 5.5f}));
  // The walk-over layer counts as taken here, although a character's step may enter such a tile.
  Block({4, 5}, game::GameLayers::kInteractWalkLayer);
  EXPECT_EQ(Helpers::GetEmptySpotAround(physics, mask, spot), (Vec2{5.5f, 4.5f}));
  Block({5, 4}, game::GameLayers::kInteractableLayer);
  Block({5, 6}, game::GameLayers::kInteractableLayer);
  EXPECT_EQ(Helpers::GetEmptySpotAround(physics, mask, spot), spot) << "none free: the spot";
}

}  // namespace
}  // namespace worldtest
