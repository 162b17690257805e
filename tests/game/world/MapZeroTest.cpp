/*
 * Checks the map files on disk and the world built from them. The first tests read map 0, its tile
 * set and world.json, and match tile sprites against the art atlas. The later ones probe the
 * collision layers of a loaded map 0 and ask CreateWorld for an id it does not have. The probes
 * use fixed coordinates, so moving the house, pond, grass, sign or hedge on the map means moving
 * them here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WorldFixture.h"
#include "engine/data/DataNode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/tiles/TiledMapLoader.h"
#include "game/ObjectTypeStandIns.h"

namespace worldtest {
namespace {

const std::string kMaps = std::string(ZEPH_CONTENT_DIR) + "/maps";

// What the Tiled editor of Debian 12 needs to open the file as its own.
TEST(MapZero, IsATiled18MapWhoseObjectsCarryType) {
  engine::DataNode map = engine::DataNode::LoadFile(kMaps + "/map0.tmj");
  EXPECT_EQ(map.GetString("type", ""), "map");
  EXPECT_EQ(map.GetString("version", ""), "1.8");
  EXPECT_EQ(map.GetString("orientation", ""), "orthogonal");
  EXPECT_EQ(map["tilesets"][0].GetString("source", ""), "tilesets/map0_tiles.tsj");
  engine::DataNode layers = map["layers"];
  int objects = 0;
  for (size_t i = 0; i < layers.Size(); ++i) {
    engine::DataNode objs = layers[i]["objects"];
    for (size_t j = 0; j < objs.Size(); ++j, ++objects) {
      EXPECT_FALSE(objs[j].GetString("type", "").empty()) << objs[j].GetString("name", "");
      EXPECT_FALSE(objs[j].Has("class"));
    }
  }
  // With no objects at all, the checks in the loop would pass without having looked at anything.
  EXPECT_GT(objects, 0);
  engine::DataNode set = engine::DataNode::LoadFile(kMaps + "/tilesets/map0_tiles.tsj");
  EXPECT_EQ(set.GetString("type", ""), "tileset");
  // The image path is resolved from the tile set's own folder, not from the folder of the map.
  std::ifstream image(kMaps + "/tilesets/" + set.GetString("image", ""), std::ios::binary);
  EXPECT_TRUE(image.good()) << "the tile sheet the editor shows";
}

TEST(MapZero, EveryTileNamesAnAtlasFrame) {
  engine::Engine engine;
  // Stops here on failure, since without the atlas each tile lookup below would only repeat the
  // same error.
  ASSERT_TRUE(engine.render().LoadSprites(std::string(ZEPH_CONTENT_DIR) + "/art"));
  engine::TiledMap map = engine::TiledMapLoader::Load(kMaps + "/map0.tmj");
  for (const auto& tile : map.tileSets.at(0).tiles.tiles())
    EXPECT_GE(engine.render().sprites().FindFrame(tile->sprite), 0) << tile->sprite;
}

TEST(MapZero, WorldFileListsMapsInIdOrder) {
  engine::DataNode world = engine::DataNode::LoadFile(kMaps + "/world.json");
  // A missing id reads as -1, which equals no index, so it fails like an id out of order.
  for (size_t i = 0; i < world["maps"].Size(); ++i)
    EXPECT_EQ(world["maps"][i].GetInt("id", -1), static_cast<int>(i));
}

TEST_F(MapFixture, SpawnHasRoomToWalkAndTheLayersDoTheirJobs) {
  const game::GameLayers& layers = *game::GameLayers::i;
  auto& physics = h.engine().physics();
  // Tests the centres of eight tiles, 45.5 to 52.5, along the row the player spawns in.
  for (int x = 45; x <= 52; ++x) EXPECT_TRUE(character().IsPathClear({x + 0.5f, 14.5f})) << x;
  // Each probe sits on a tile centre with radius 0.2, so this one spans 44.3 to 44.7 and cannot
  // touch a collider that stays within a neighbouring tile.
  EXPECT_NE(physics.OverlapCircle({44.5f, 15.5f}, 0.2f, layers.solidObjectsLayer), nullptr)
      << "house wall";
  EXPECT_NE(physics.OverlapCircle({30.5f, 8.5f}, 0.2f, layers.waterLayer), nullptr) << "pond";
  EXPECT_NE(physics.OverlapCircle({52.5f, 9.5f}, 0.2f, layers.grassLayer), nullptr) << "long grass";
  EXPECT_NE(physics.OverlapCircle({43.5f, 14.5f}, 0.2f, layers.InteractableLayers()), nullptr)
      << "sign";
  EXPECT_NE(physics.OverlapCircle({0.5f, 10.5f}, 0.2f, layers.solidObjectsLayer), nullptr)
      << "hedge";
}

TEST(MapZero, UnknownMapIdIsRefusedByName) {
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::WorldOptions o;
  o.contentDir = ZEPH_CONTENT_DIR;
  o.mapId = 42;
  game::World world;
  std::string error;
  // The object types are declared as for a map that loads, which leaves the id as the reason for
  // the refusal.
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  EXPECT_FALSE(game::CreateWorld(h.engine(), gc, o, world, error));
  EXPECT_NE(error.find("42"), std::string::npos) << error;
}

}  // namespace
}  // namespace worldtest
