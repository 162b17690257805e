/*
 * Builds the town test map into a live engine and checks the resulting scene objects, tilemaps and
 * colliders. Each test gets a fresh engine and map from the fixture, and must name physics layer 6
 * before calling Build, since the map refers to that layer by name.
 */
#include "engine/tiles/TiledMapBuilder.h"

#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/tiles/TiledMapLoader.h"
#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class Builder : public ::testing::Test {
 protected:
  testkit::Harness h;
  // Members initialize in declaration order, so the harness has to stay above the object created
  // in its engine.
  GameObject& root = h.engine().CreateObject("town");
  TiledMap map = TiledMapLoader::Load(std::string(ZEPH_TEST_DATA_DIR) + "/town.tmj");
};

}  // namespace

TEST_F(Builder, OneTilemapPerTileLayer) {
  h.engine().physics().layers().SetName(6, "Solid");
  auto maps = TiledMapBuilder::Build(map, root);
  // The town also has an object layer, which yields neither a tilemap nor a child object.
  ASSERT_EQ(maps.size(), 2u);
  ASSERT_EQ(root.children().size(), 2u);
  Tilemap& ground = *maps[0];
  EXPECT_EQ(ground.gameObject().name, "ground");
  EXPECT_EQ(ground.GetSprite({0, 2}), "terrain_0");
  EXPECT_EQ(ground.GetSprite({2, 1}), "water_a");
  EXPECT_EQ(ground.GetFlip({2, 1}), TileFlip::Horizontal);
  EXPECT_FALSE(ground.HasTile({1, 1}));
  EXPECT_EQ(ground.cellBounds(), (BoundsInt{{0, 0}, {4, 3}}));
  EXPECT_EQ(ground.sortingOrder, 0);
  Tilemap& above = *maps[1];
  EXPECT_EQ(above.sortingOrder, 1);
  EXPECT_EQ(above.sortingLayerName, "Above");
  EXPECT_FLOAT_EQ(above.color.a, 0.5f);
  EXPECT_FALSE(above.enabled());  // hidden in the editor: not drawn
}

TEST_F(Builder, CollisionLayerBlocksMarkedTiles) {
  h.engine().physics().layers().SetName(6, "Solid");
  TiledMapBuilder::Build(map, root);
  GameObject& ground = *root.FindChild("ground");
  EXPECT_EQ(ground.layer, 6);
  auto* collider = ground.GetComponent<TilemapCollider>();
  ASSERT_NE(collider, nullptr);
  PhysicsWorld& physics = h.engine().physics();
  LayerMask solid = physics.GetMask({"Solid"});
  // A radius of 0.3 around a cell's centre stays inside that cell, so a solid neighbour cannot
  // cause the hit.
  EXPECT_EQ(physics.OverlapCircle({1.5f, 2.5f}, 0.3f, solid), collider);  // gid 2: solid
  EXPECT_EQ(physics.OverlapCircle({0.5f, 2.5f}, 0.3f, solid), nullptr);   // gid 1: not marked
  EXPECT_EQ(physics.OverlapCircle({3.5f, 0.5f}, 0.3f, solid), collider);  // flipped gid 2
}

TEST_F(Builder, UnknownPhysicsLayerIsAContentError) {
  // "Solid" is not named here, which is the whole difference from the tests above.
  EXPECT_THROW(TiledMapBuilder::Build(map, root), ContentError);
}
