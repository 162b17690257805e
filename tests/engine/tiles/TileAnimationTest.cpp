/*
 * Checks how a list of timed sprites turns a clock time into a frame, and follows that list from
 * Tiled JSON to what a map cell shows. Some tests ask TileAnimation directly or put hand-made
 * frames on a Tile and a RuleTile in a Tilemap; the others go through TiledMapLoader, with JSON
 * from AnimatedMap or with the shipped maps. LoadError turns a thrown ContentError into text so
 * that its wording can be searched.
 */
#include "engine/tiles/TileAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/RuleTile.h"
#include "engine/tiles/TiledMapLoader.h"
#include "engine/tiles/Tilemap.h"

using namespace engine;

namespace {

// 0.1 s of "a", 0.3 s of "b": a loop of 0.4 s.
TileAnimation TwoFrames() {
  TileAnimation a;
  a.frames = {{"a", 0.1f}, {"b", 0.3f}};
  return a;
}

// A map whose embedded tile set animates tile 0 through tiles 0 and 2; tile 2's sprite is
// listed after the animation that names it.
std::string AnimatedMap(const std::string& animation) {
  return R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
    "tilesets":[{"firstgid":1,"name":"t","tilecount":3,"tilewidth":16,"tileheight":16,
      "tiles":[{"id":0,"animation":)" +
         animation + R"(,
                "properties":[{"name":"sprite","type":"string","value":"water_0"}]},
               {"id":2,"properties":[{"name":"sprite","type":"string","value":"water_1"}]}]}],
    "layers":[{"type":"tilelayer","name":"water","width":1,"height":1,"data":[1]}]})";
}

std::string LoadError(const std::string& animation) {
  try {
    TiledMapLoader::Parse(AnimatedMap(animation), "pond.tmj", ".");
  } catch (const ContentError& e) {
    return e.what();
  }
  // An accepted map gives an empty string, in which none of the searched words is found, so the
  // caller's expectations fail.
  return "";
}

}  // namespace

TEST(TileAnimation, FramesFollowTheSharedClockAndLoop) {
  const TileAnimation a = TwoFrames();
  struct Case {
    double t;
    const char* sprite;
    double next;
  };
  // 0.45 is 0.05 into the second 0.4 s loop, so "a" shows until 0.4 + 0.1 = 0.5. A time before
  // zero acts like zero: wrapping -3 into the loop would give 0.2 and "b" instead. 3600 s is 9000
  // whole loops, so 3600.05 is early in "a" again.
  const Case cases[] = {
      {0, "a", 0.1},     {0.099, "a", 0.1},      {0.101, "b", 0.4},
      {0.399, "b", 0.4}, {0.401, "a", 0.5},      {0.45, "a", 0.5},
      {-3, "a", 0.1},    {3600.05, "a", 3600.1}, {3600.2, "b", 3600.4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.FrameAt(c.t).sprite, c.sprite) << c.t;
    EXPECT_NEAR(a.NextChange(c.t), c.next, 1e-4) << c.t;
  }
}

TEST(TileAnimation, OneFrameNeverChanges) {
  TileAnimation a;
  a.frames = {{"still", 0.2f}};
  EXPECT_EQ(a.FrameAt(5).sprite, "still");
  EXPECT_EQ(a.NextChange(5), std::numeric_limits<double>::infinity());
}

TEST(TileAnimation, CellsOfAnAnimatedTileShowItsFrameAndARuleStopsIt) {
  Engine engine;
  auto& map = engine.CreateObject("map").AddComponent<Tilemap>();
  auto water = std::make_shared<Tile>();
  water->sprite = "a";
  water->animation = TwoFrames();
  map.SetTile({0, 0}, water);
  EXPECT_EQ(map.GetTileData({0, 0}).SpriteAt(0.2), "b");
  EXPECT_EQ(map.GetTileData({0, 0}).SpriteAt(0.5), "a");
  EXPECT_EQ(map.GetTileData({1, 0}).SpriteAt(0.2), "");

  auto path = std::make_shared<RuleTile>();
  path->sprite = "a";
  path->animation = TwoFrames();
  RuleTile::Rule alone;
  alone.sprite = "alone";
  path->rules.push_back(alone);
  map.SetTile({3, 3}, path);
  // The rule sets no conditions, so it matches and its sprite wins over the animation, which would
  // show "b" at 0.2.
  EXPECT_EQ(map.GetTileData({3, 3}).SpriteAt(0.2), "alone");
}

TEST(TileAnimation, TheLoaderReadsTiledAnimations) {
  TiledMap map = TiledMapLoader::Parse(
      AnimatedMap(R"([{"tileid":0,"duration":250},{"tileid":2,"duration":750}])"), "pond.tmj", ".");
  const Tile& tile = *map.TileForGid(1);
  ASSERT_EQ(tile.animation.frames.size(), 2u);
  EXPECT_EQ(tile.animation.frames[0].sprite, "water_0");
  EXPECT_EQ(tile.animation.frames[1].sprite, "water_1");
  // Tiled writes milliseconds and the engine keeps seconds: 750 becomes 0.75.
  EXPECT_FLOAT_EQ(tile.animation.frames[1].duration, 0.75f);
  // gid 3 is tile 2, as the set starts at gid 1. Serving as a frame of tile 0 does not animate it.
  EXPECT_TRUE(map.TileForGid(3)->animation.Empty());
}

TEST(TileAnimation, BadAnimationsNameTheTile) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"tileid":5,"duration":100}])", "frame tile 5"},
      {R"([{"tileid":-1,"duration":100}])", "frame tile -1"},
      {R"([{"tileid":2,"duration":0}])", "duration 0"},
      {R"({"tileid":2})", "not a list"},
      {R"([{"tileid":2}])", "duration"},
  };
  for (const auto& [animation, mention] : cases) {
    const std::string error = LoadError(animation);
    EXPECT_NE(error.find("pond.tmj"), std::string::npos) << animation << ": " << error;
    // No case uses 0 as a frame id, so this match points at the tile that owns the animation.
    EXPECT_NE(error.find("tile 0"), std::string::npos) << animation << ": " << error;
    EXPECT_NE(error.find(mention), std::string::npos) << animation << ": " << error;
  }
}

TEST(TileAnimation, ShippedWaterAnimates) {
  const std::string maps = std::string(ZEPH_CONTENT_DIR) + "/maps";
  for (const char* file : {"/map0.tmj", "/map1.tmj"}) {
    TiledMap map = TiledMapLoader::Load(maps + file);
    const TiledLayer* water = map.FindLayer("water");
    ASSERT_NE(water, nullptr) << file;
    uint32_t gid = 0;
    // Keeps the last non-empty gid of the layer. With none it stays 0, and the assertion below
    // stops before the null tile of gid 0 is dereferenced.
    for (const TiledCell& c : water->cells) gid = c.gid ? c.gid : gid;
    ASSERT_NE(gid, 0u) << file;
    EXPECT_GE(map.TileForGid(gid)->animation.frames.size(), 2u) << file;
  }
}
