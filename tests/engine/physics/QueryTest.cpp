/*
 * Checks the answers of PhysicsWorld to overlap and cast queries, and its layer name lookups, on
 * small scenes whose right answers can be worked out by hand. The fixture mixes in
 * PhysicsTestScene, so each test starts with a fresh harness, places its colliders and queries the
 * world directly. No test steps a frame between a change and the next query, so the answers must
 * reflect the scene as it stands at that moment. Colliders are compared by address, and lists also
 * by order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsTestScene.h"

using namespace engine;

namespace {

const LayerMask kAll = LayerMask::Everything();

class Query : public ::testing::Test, public PhysicsTestScene {};

}  // namespace

TEST_F(Query, OverlapsComeInCreationOrder) {
  // The circle is created first on purpose. The probe reaches x = -0.2 to 0.2, inside all three
  // shapes: a spans -0.2 to 0.8 and b -0.8 to 0.2.
  auto& c = Circle("c", {0, 0}, 0.5f);
  auto& a = Box("a", {0.3f, 0});
  auto& b = Box("b", {-0.3f, 0});
  Box("far", {5, 5});
  EXPECT_EQ(physics().OverlapCircle({0, 0}, 0.2f, kAll), &c);
  const auto& all = physics().OverlapCircleAll({0, 0}, 0.2f, kAll);
  EXPECT_EQ(all, (std::vector<Collider*>{&c, &a, &b}));
  // Three colliders match but there is room for two: the count is what was stored, and the
  // earliest created are kept.
  std::array<Collider*, 2> two{};
  EXPECT_EQ(physics().OverlapBoxAll({0, 0}, {0.5f, 0.5f}, kAll, two), 2u);
  EXPECT_EQ(two[0], &c);
  EXPECT_EQ(two[1], &a);
}

TEST_F(Query, MaskAndLayerChangesApplyAtOnce) {
  physics().layers().SetName(3, "Solid");
  physics().layers().SetName(4, "Water");
  auto& wall = Box("wall", {0, 0}, {1, 1}, 3);
  LayerMask water = physics().GetMask({"Water"});
  EXPECT_EQ(physics().OverlapPoint({0, 0}, water), nullptr);
  EXPECT_EQ(physics().OverlapPoint({0, 0}, physics().GetMask({"Solid", "Water"})), &wall);
  wall.gameObject().layer = 4;
  EXPECT_EQ(physics().OverlapPoint({0, 0}, water), &wall);
  // A layer outside 0..31 is in no mask.
  wall.gameObject().layer = 40;
  EXPECT_EQ(physics().OverlapPoint({0, 0}, kAll), nullptr);
}

TEST_F(Query, UnknownLayerNameIsReported) {
  physics().layers().SetName(3, "Solid");
  // An unknown name adds no bit and does not spoil the known ones; it is reported once, by name.
  EXPECT_EQ(physics().GetMask({"Solid", "Lava"}), LayerMask::Layer(3));
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("Lava"), std::string::npos);
  EXPECT_EQ(physics().NameToLayer("Default"), 0);
  EXPECT_EQ(physics().NameToLayer(""), -1);
}

TEST_F(Query, TeleportsAreSeenByTheNextQuery) {
  auto& parent = h.engine().CreateObject("parent");
  auto& child = parent.CreateChild("child");
  auto& c = child.AddComponent<BoxCollider>();
  EXPECT_EQ(physics().OverlapPoint({0, 0}, kAll), &c);
  child.SetPosition({10, 0});
  EXPECT_EQ(physics().OverlapPoint({0, 0}, kAll), nullptr);
  EXPECT_EQ(physics().OverlapPoint({10, 0}, kAll), &c);
  // The child sits 10 to the right of its parent, so raising the parent to y = 20 puts the box at
  // (10, 20).
  parent.localPosition = {0, 20};  // moving a parent moves the collider
  EXPECT_EQ(physics().OverlapPoint({10, 20}, kAll), &c);
}

TEST_F(Query, HiddenDisabledAndDestroyedAreInvisible) {
  auto& hidden = Box("hidden", {0, 0});
  auto& disabled = Box("disabled", {0, 0});
  auto& destroyed = Box("destroyed", {0, 0});
  auto& removed = Box("removed", {0, 0});
  auto& visible = Box("visible", {0, 0});
  auto& holder = h.engine().CreateObject("holder");
  // Hidden through its parent: the object's own active flag is not touched.
  hidden.gameObject().SetParent(&holder);
  holder.SetActive(false);
  disabled.SetEnabled(false);
  h.engine().Destroy(destroyed.gameObject());  // still in the scene until the frame ends
  h.engine().Destroy(removed);                 // only the component
  EXPECT_EQ(physics().OverlapCircleAll({0, 0}, 0.1f, kAll), (std::vector<Collider*>{&visible}));
  holder.SetActive(true);
  disabled.SetEnabled(true);
  // Colliders that come back take their old places, ahead of visible, although they were enabled
  // after it was created.
  EXPECT_EQ(physics().OverlapCircleAll({0, 0}, 0.1f, kAll),
            (std::vector<Collider*>{&hidden, &disabled, &visible}));
}

TEST_F(Query, ColliderFirstShownLaterComesAfterEarlierOnes) {
  auto& late = h.engine().CreateObject("late");
  late.SetActive(false);
  // Added while its object is inactive, so it takes its place in the order only when first shown,
  // after early.
  auto& lateBox = late.AddComponent<BoxCollider>();
  auto& early = Box("early", {0, 0});
  late.SetActive(true);
  EXPECT_EQ(physics().OverlapCircleAll({0, 0}, 0.1f, kAll),
            (std::vector<Collider*>{&early, &lateBox}));
}

TEST_F(Query, TriggersCanBeLeftOut) {
  auto& trigger = Box("trigger", {0, 0});
  trigger.isTrigger = true;
  EXPECT_EQ(physics().OverlapCircle({0, 0}, 0.1f, kAll), &trigger);
  physics().queriesHitTriggers = false;
  EXPECT_EQ(physics().OverlapCircle({0, 0}, 0.1f, kAll), nullptr);
  // The ray runs from x = -5 to 5 straight through the box, so only the flag can hide it.
  EXPECT_FALSE(physics().Raycast({-5, 0}, {1, 0}, 10, kAll));
}

TEST_F(Query, TouchingDoesNotCount) {
  Box("tile", {0.5f, 0.5f});
  // The tile ends at x = 1, exactly where this box and the circle of radius 0.5 begin; radius 0.51
  // reaches 0.99 and overlaps. The values 0.5 and 1.5 are exact in binary, so no rounding blurs
  // the edge.
  EXPECT_EQ(physics().OverlapBox({1.5f, 0.5f}, {1, 1}, kAll), nullptr);
  EXPECT_EQ(physics().OverlapCircle({1.5f, 0.5f}, 0.5f, kAll), nullptr);
  EXPECT_NE(physics().OverlapCircle({1.5f, 0.5f}, 0.51f, kAll), nullptr);
}

TEST_F(Query, BoxCastAtDistanceZeroIsAnOverlap) {
  auto& rock = Box("rock", {1.5f, 0.5f});
  // The step check: a 0.2 box at the target tile's centre, distance |v| - 1 = 0.
  RaycastHit hit = physics().BoxCast({1.5f, 0.5f}, {0.2f, 0.2f}, {1, 0}, 0, kAll);
  EXPECT_EQ(hit.collider, &rock);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_FALSE(physics().BoxCast({2.5f, 0.5f}, {0.2f, 0.2f}, {1, 0}, 0, kAll));
  // Read as a backward move, -1 would land the box on the rock; a negative distance finds nothing
  // instead.
  EXPECT_FALSE(physics().BoxCast({2.5f, 0.5f}, {0.2f, 0.2f}, {1, 0}, -1, kAll));
  // With no direction there is no movement, but a box that starts on the rock still hits it.
  EXPECT_TRUE(physics().BoxCast({1.5f, 0.5f}, {0.2f, 0.2f}, {0, 0}, 3, kAll));
}

TEST_F(Query, CastsReportTheNearestHit) {
  // The farther collider is created first, so creation order would give the wrong answer here.
  auto& far = Box("far", {5, 0});
  auto& near = Circle("near", {2, 0}, 0.5f);
  RaycastHit hit = physics().Raycast({0, 0}, {2, 0}, 10, kAll);  // direction is normalised
  EXPECT_EQ(hit.collider, &near);
  // The circle's near side is at 2 - 0.5 = 1.5. Measured in lengths of the given direction it
  // would be 0.75.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
  near.gameObject().SetActive(false);
  hit = physics().BoxCast({0, 0}, {0.2f, 0.2f}, {1, 0}, 10, kAll);
  EXPECT_EQ(hit.collider, &far);
  // The wall begins at 4.5 and the moving box is 0.1 deep from its centre, so the centre stops at
  // 4.4; a cast of 4.3 falls short.
  EXPECT_NEAR(hit.distance, 4.4f, 1e-5f);
  EXPECT_NEAR(hit.centroid.x, 4.4f, 1e-5f);
  EXPECT_FALSE(physics().BoxCast({0, 0}, {0.2f, 0.2f}, {1, 0}, 4.3f, kAll));
}

TEST_F(Query, TurnedAndScaledObjectsMoveTheirShapes) {
  auto& c = Box("front", {0, 0}, {1, 0.2f});
  // The box covers x -0.5 to 0.5 and y 0.9 to 1.1. Turned, it covers x -1.1 to -0.9 and y -0.5 to
  // 0.5; doubled, x -1 to 1 and y 1.8 to 2.2.
  c.offset = {0, 1};
  GameObject& o = c.gameObject();
  EXPECT_EQ(physics().OverlapPoint({0.4f, 1}, kAll), &c);
  o.rotation = 90;  // a quarter turn puts the offset to the left and the box upright
  EXPECT_EQ(physics().OverlapPoint({0.4f, 1}, kAll), nullptr);
  EXPECT_EQ(physics().OverlapPoint({-1, 0.4f}, kAll), &c);
  o.rotation = 0;
  o.localScale = {2, 2};
  EXPECT_EQ(physics().OverlapPoint({0.9f, 2}, kAll), &c);
}

TEST_F(Query, TileCollidersUseSolidCellsOnly) {
  auto& tiles = Tiles({
      "#o.",
      "...",
  });
  EXPECT_EQ(physics().OverlapCircle({0.5f, 1.5f}, 0.3f, kAll), &tiles);
  EXPECT_EQ(physics().OverlapCircle({1.5f, 1.5f}, 0.3f, kAll), nullptr);  // collider type None
  EXPECT_EQ(physics().OverlapCircle({2.5f, 1.5f}, 0.3f, kAll), nullptr);
  EXPECT_EQ(physics().OverlapCircle({0.5f, 0.5f}, 0.3f, kAll), nullptr);
  Tilemap& map = *tiles.tilemap();
  // Cell (0, 1) is the '#' of the top row; its tile is reused one row below.
  map.SetTile({0, 0}, map.GetTileAsset({0, 1}));  // edits are seen at once
  EXPECT_EQ(physics().OverlapCircle({0.5f, 0.5f}, 0.3f, kAll), &tiles);
  map.SetTile({0, 1}, nullptr);
  EXPECT_EQ(physics().OverlapCircle({0.5f, 1.5f}, 0.3f, kAll), nullptr);
}

TEST_F(Query, TileCollidersFollowTheirObject) {
  auto& tiles = Tiles({"#"});
  tiles.gameObject().SetPosition({10, 20});
  EXPECT_EQ(physics().OverlapPoint({10.5f, 20.5f}, kAll), &tiles);
  EXPECT_EQ(physics().OverlapPoint({0.5f, 0.5f}, kAll), nullptr);
}

TEST_F(Query, SolidPropertyPicksMarkedTiles) {
  auto& o = h.engine().CreateObject("tiles");
  auto& map = o.AddComponent<Tilemap>();
  auto wall = std::make_shared<Tile>();
  wall->properties["blocks"] = "true";
  auto floor = std::make_shared<Tile>();
  map.SetTile({0, 0}, wall);
  map.SetTile({1, 0}, floor);
  auto& tiles = o.AddComponent<TilemapCollider>();
  // Both tiles have the default collider type, so the property alone tells them apart.
  tiles.solidProperty = "blocks";
  EXPECT_EQ(physics().OverlapPoint({0.5f, 0.5f}, kAll), &tiles);
  EXPECT_EQ(physics().OverlapPoint({1.5f, 0.5f}, kAll), nullptr);
}

TEST_F(Query, CastsAcrossTilesFindTheFirstSolidCell) {
  auto& tiles = Tiles({
      "..........#.....",
      "...#............",
  });
  RaycastHit hit = physics().Raycast({0.5f, 0.5f}, {1, 0}, PhysicsWorld::kInfinity, kAll);
  ASSERT_EQ(hit.collider, &tiles);
  EXPECT_EQ(hit.cell, (Vec2i{3, 0}));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  // Far along a row, past several pieces of the walk.
  hit = physics().Raycast({0.5f, 1.5f}, {1, 0}, 100, kAll);
  EXPECT_EQ(hit.cell, (Vec2i{10, 1}));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);
  // The box covers y 0.75 to 1.25 and its front starts at x = 0.75, so it meets column 3 after
  // 2.25, well before column 10.
  hit = physics().BoxCast({0.5f, 1.0f}, {0.5f, 0.5f}, {1, 0}, 100, kAll);  // spans both rows
  EXPECT_EQ(hit.cell, (Vec2i{3, 0}));
  EXPECT_NEAR(hit.distance, 2.25f, 1e-5f);
  // Neither this ray above the map nor the one to the left meets a solid cell; both must still end
  // despite the infinite length.
  EXPECT_FALSE(physics().Raycast({0.5f, 5}, {1, 0}, PhysicsWorld::kInfinity, kAll));
  EXPECT_FALSE(physics().Raycast({0.5f, 0.5f}, {-1, 0}, PhysicsWorld::kInfinity, kAll));
  // Along a diagonal from outside the map.
  hit = physics().Raycast({-7.5f, -7.5f}, {1, 1}, PhysicsWorld::kInfinity, kAll);
  EXPECT_FALSE(hit);
  // This ray follows y = x - 3 and enters cell (3, 0) exactly at its corner, after 3 steps on each
  // axis.
  hit = physics().Raycast({0, -3}, {1, 1}, PhysicsWorld::kInfinity, kAll);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.cell, (Vec2i{3, 0}));
  EXPECT_NEAR(hit.distance, 3 * std::sqrt(2.f), 1e-4f);
}

TEST_F(Query, NonFiniteInputFindsNothing) {
  Tiles({"###"});
  Box("box", {0, 0});
  const float nan = std::nanf(""), inf = PhysicsWorld::kInfinity;
  EXPECT_EQ(physics().OverlapCircle({nan, 0.5f}, 0.3f, kAll), nullptr);
  EXPECT_EQ(physics().OverlapCircle({0.5f, 0.5f}, nan, kAll), nullptr);
  EXPECT_EQ(physics().OverlapBox({inf, 0.5f}, {1, 1}, kAll), nullptr);
  EXPECT_FALSE(physics().Raycast({nan, nan}, {1, 0}, 10, kAll));
  // Finite, but 1e30 is far beyond what an int cell coordinate can hold.
  EXPECT_FALSE(physics().BoxCast({-1e30f, 0.5f}, {0.2f, 0.2f}, {0, 1}, 10, kAll));
}
