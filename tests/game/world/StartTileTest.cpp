#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WorldFixture.h"
#include "engine/data/DataNode.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ObjectTypeStandIns.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

game::WorldOptions OnMap(int id) {
  game::WorldOptions o;
  o.mapId = id;
  return o;
}

// Each shipped map without a position: the player stands on it, on a tile with nothing solid
// and no water, and can take a step from there.
class StartTile : public MapFixture, public ::testing::WithParamInterface<int> {
 protected:
  StartTile() : MapFixture(OnMap(GetParam())) {}
};

TEST_P(StartTile, IsOnTheMapFreeAndLeadsSomewhere) {
  ASSERT_TRUE(world.maps);
  const game::MapArea& map = *world.maps->currMapArea;
  EXPECT_EQ(map.mapID, GetParam());
  EXPECT_TRUE(map.Contains(pos())) << pos().x << "," << pos().y;
  const game::GameLayers& l = *game::GameLayers::i;
  EXPECT_EQ(h.engine().physics().OverlapCircle(pos(), 0.3f, l.ColliderLayers() | l.waterLayer),
            nullptr);
  bool canStep = false;
  for (engine::Vec2 d : {engine::Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    canStep |= character().IsPathClear(pos() + d);
  EXPECT_TRUE(canStep);
}

int MapCount() {
  return static_cast<int>(
      engine::DataNode::LoadFile(std::string(ZEPH_CONTENT_DIR) + "/maps/world.json")["maps"]
          .Size());
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, StartTile, ::testing::Range(0, MapCount()));

// A map with neither door nor map loader starts nearest its middle; a bush there moves the
// start to the next free tile.
class RoomFixture : public ::testing::Test {
 protected:
  RoomFixture() : gc(game::CreateGameCore(h.engine())) {
    dir = fs::temp_directory_path() / ("zeph_room_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "maps");
    const fs::path content = ZEPH_CONTENT_DIR;
    fs::create_directory_symlink(content / "art", dir / "art");
    fs::create_directory_symlink(content / "input", dir / "input");
    std::ofstream(dir / "maps/world.json")
        << R"({"maps":[{"id":0,"name":"A","file":"room.tmj"},{"id":1,"name":"B","file":"room.tmj"}]})";
    // 5 x 5 cells at (10, 20); the bush (tile 144 of the world set) on the middle cell.
    std::string walls(25, '0');
    std::ofstream(dir / "maps/room.tmj")
        << R"({"type":"map","width":5,"height":5,"tilewidth":16,"tileheight":16,
          "properties":[{"name":"offsetX","type":"int","value":10},
                        {"name":"offsetY","type":"int","value":20}],
          "tilesets":[{"firstgid":1,"source":")"
        << (content / "art/tiles.tsj").string() << R"("}],
          "layers":[{"type":"tilelayer","name":"walls","width":5,"height":5,
            "properties":[{"name":"physicsLayer","type":"string","value":"SolidObjects"},
                          {"name":"collider","type":"bool","value":true}],
            "data":[0,0,0,0,0, 0,0,0,0,0, 0,0,145,0,0, 0,0,0,0,0, 0,0,0,0,0]}]})";
    game::SetUpNewGameCore(gc);
    game::WorldOptions o;
    o.contentDir = dir.string();
    o.mapId = 1;
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
  }
  ~RoomFixture() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  testkit::Harness h;
  game::GameController& gc;
  game::World world;
  fs::path dir;
};

TEST_F(RoomFixture, AMapWithoutWaysInStartsBesideItsMiddle) {
  ASSERT_TRUE(world.player);
  // The middle cell (12, 22) is the bush; the first free step from it is the one below.
  EXPECT_EQ(world.player->gameObject().Position(), (engine::Vec2{12.5f, 21.5f}));
}

}  // namespace
}  // namespace worldtest
