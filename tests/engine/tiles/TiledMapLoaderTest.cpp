/*
 * Checks that Tiled JSON becomes a TiledMap with upward rows, flips split from gids, tiles
 * resolved through their sets and objects in world units, and that bad content is refused with a
 * message saying where. Tests of good content load files from the test data directory or parse
 * inline JSON, then read the map through FindLayer, CellAt and TileForGid. Tests of bad content
 * feed small JSON strings from the builder helpers to ParseError and search the message it
 * returns. The caps on sizes are probed from both sides: just over must fail, exactly at the limit
 * must load.
 */
#include "engine/tiles/TiledMapLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataNode.h"

using namespace engine;

namespace {

const std::string kData = ZEPH_TEST_DATA_DIR;

// Parses the town file again on each call, so tests share no map. The options default to none,
// which leaves the map at its own position.
TiledMap Town(TiledLoadOptions options = {}) {
  return TiledMapLoader::Load(kData + "/town.tmj", options);
}

// The message of the ContentError that loading throws, or "" when it loads.
std::string ParseError(const std::string& json) {
  try {
    TiledMapLoader::Parse(json, "inline.tmj", kData);
  } catch (const ContentError& e) {
    return e.what();
  }
  // Tables assert that the message is not empty, so a bad input that loads is reported as a
  // failure.
  return "";
}

// The map is 2 x 1 with tiles for gids 1 and 2 only. A layer of the same size therefore needs two
// cells, or 2 * 4 = 8 bytes once decoded, and any gid from 3 up has no tile set.
std::string OneLayerMap(const std::string& layerJson) {
  return R"({"type":"map","width":2,"height":1,"tilewidth":16,"tileheight":16,
    "tilesets":[{"firstgid":1,"name":"t","tilecount":2,"tilewidth":16,"tileheight":16}],
    "layers":[)" +
         layerJson + "]}";
}

}  // namespace

TEST(TiledMapLoader, TileRowsAreFlippedSoYRunsUp) {
  TiledMap map = Town();
  EXPECT_EQ(map.width, 4);
  EXPECT_EQ(map.height, 3);
  const TiledLayer* ground = map.FindLayer("ground");
  ASSERT_NE(ground, nullptr);
  // Bounds are a corner and a size, so x runs 0..3 and y 0..2. A file row r lands on world row 2 -
  // r.
  EXPECT_EQ(ground->bounds, (BoundsInt{{0, 0}, {4, 3}}));
  // The file's top row is world row 2.
  EXPECT_EQ(ground->CellAt({0, 2}).gid, 1u);
  EXPECT_EQ(ground->CellAt({1, 2}).gid, 2u);
  EXPECT_EQ(ground->CellAt({0, 1}).gid, 3u);
  EXPECT_EQ(ground->CellAt({1, 1}).gid, 0u);
  EXPECT_EQ(ground->CellAt({3, 0}).gid, 2u);
  // Reading outside the bounds gives an empty cell instead of failing.
  EXPECT_EQ(ground->CellAt({9, 9}).gid, 0u);
}

TEST(TiledMapLoader, FlipBitsAreStrippedAndKept) {
  TiledMap map = Town();
  const TiledLayer& ground = *map.FindLayer("ground");
  // Tiled stores flips in the top bits of the cell number: gid 4 mirrored horizontally is written
  // 0x80000004. Unless those bits are removed, the number would match no tile set.
  EXPECT_EQ(ground.CellAt({2, 1}).gid, 4u);
  EXPECT_EQ(ground.CellAt({2, 1}).flip, TileFlip::Horizontal);
  EXPECT_EQ(ground.CellAt({3, 0}).flip, TileFlip::Horizontal | TileFlip::Vertical);
  EXPECT_EQ(ground.CellAt({0, 0}).flip, TileFlip::None);
}

TEST(TiledMapLoader, TileSetsGiveTilesWithTheirData) {
  TiledMap map = Town();
  ASSERT_EQ(map.tileSets.size(), 2u);
  EXPECT_EQ(map.tileSets[0].source, "terrain.tsj");
  EXPECT_EQ(map.tileSets[0].image, "terrain.png");
  // gid 0 means an empty cell and gives null, whereas a gid past the last set throws, as 7 does
  // below. The second set starts at gid 5, so gids 5 and 6 are its tiles 0 and 1.
  EXPECT_EQ(map.TileForGid(0), nullptr);
  EXPECT_EQ(map.TileForGid(1)->sprite, "terrain_0");
  EXPECT_TRUE(map.TileForGid(2)->GetBoolProperty("solid"));
  EXPECT_EQ(map.TileForGid(4)->sprite, "water_a");
  EXPECT_EQ(map.TileForGid(4)->GetProperty("type"), "water");
  EXPECT_EQ(map.TileForGid(5)->sprite, "props_0");
  EXPECT_EQ(map.TileForGid(6)->colliderType, TileColliderType::None);
  EXPECT_EQ(map.TileForGid(2)->colliderType, TileColliderType::Grid);
  EXPECT_THROW(map.TileForGid(7), ContentError);
  // Cells with the same gid share one tile.
  EXPECT_EQ(map.TileForGid(1), map.TileForGid(1));
}

TEST(TiledMapLoader, GroupsAreFlattenedInOrder) {
  TiledMap map = Town();
  ASSERT_EQ(map.layers.size(), 3u);
  EXPECT_EQ(map.layers[0].name, "ground");
  // A layer inside a group is named by its path, group first, and takes its place in the flat list
  // where the group stood. FindLayer needs that full path to reach it.
  EXPECT_EQ(map.layers[1].name, "deco/above");
  EXPECT_FALSE(map.layers[1].visible);
  EXPECT_FLOAT_EQ(map.layers[1].opacity, 0.5f);
  EXPECT_EQ(map.layers[1].properties.GetString("sortingLayer"), "Above");
  EXPECT_EQ(map.layers[2].kind, TiledLayer::Kind::Objects);
  EXPECT_EQ(map.layers[2].properties.GetString("role"), "npcs");
}

TEST(TiledMapLoader, ObjectsLandInWorldUnits) {
  TiledMap map = Town();
  const auto& objects = map.FindLayer("objects")->objects;
  ASSERT_EQ(objects.size(), 3u);
  const TiledObject& door = objects[0];
  EXPECT_EQ(door.name, "door");
  EXPECT_EQ(door.type, "Portal");
  // Files measure an object's y downwards from the map's top, while min is the lower left corner
  // with y upwards. In this map of height 3, a door one unit tall whose top lies one unit down
  // gets y = 3 - 1 - 1 = 1.
  EXPECT_EQ(door.min, (Vec2{2, 1}));
  EXPECT_EQ(door.size, (Vec2{1, 1}));
  EXPECT_EQ(door.Center(), (Vec2{2.5f, 1.5f}));
  const TiledObject& spawn = objects[1];
  EXPECT_EQ(spawn.type, "Spawn");  // written as "class" by newer editors
  EXPECT_TRUE(spawn.point);
  EXPECT_EQ(spawn.position, (Vec2{0.5f, 0.5f}));
  const TiledObject& sign = objects[2];
  EXPECT_EQ(sign.gid, 5u);
  EXPECT_EQ(sign.flip, TileFlip::Horizontal);
  EXPECT_EQ(sign.min, (Vec2{3, 0}));  // tile objects hang up from their anchor
}

TEST(TiledMapLoader, PropertiesOfEveryTypeReadAsText) {
  TiledMap map = Town();
  EXPECT_EQ(map.properties.GetString("music"), "town");
  EXPECT_FLOAT_EQ(map.properties.GetFloat("encounterRate"), 0.25f);
  const TiledProperties& p = map.FindLayer("objects")->objects[0].properties;
  EXPECT_EQ(p.GetString("dest"), "house");
  EXPECT_EQ(p.GetInt("spawnDir"), 2);
  // The value is kept as text whatever its type, and the typed getters convert it when asked.
  EXPECT_EQ(p.Find("speed")->value, "1.5");
  EXPECT_TRUE(p.GetBool("locked"));
  EXPECT_EQ(p.Find("tint")->type, "color");
  EXPECT_EQ(p.GetString("tint"), "#ff00ff00");
  EXPECT_EQ(p.GetString("script"), "../scripts/door.txt");
  EXPECT_EQ(p.GetInt("target"), 2);
  EXPECT_EQ(p.GetInt("dest", -1), -1);  // not a number: the fallback
  EXPECT_FALSE(p.Has("missing"));
}

TEST(TiledMapLoader, OffsetMovesCellsAndObjects) {
  TiledMap map = Town({Vec2i{100, -50}});
  EXPECT_EQ(map.FindLayer("ground")->bounds.position, (Vec2i{100, -50}));
  // This is cell (1, 2) of the unshifted town, which holds gid 2, moved by (100, -50). The offset
  // counts cells and is applied after the rows are flipped.
  EXPECT_EQ(map.FindLayer("ground")->CellAt({101, -48}).gid, 2u);
  EXPECT_EQ(map.FindLayer("objects")->objects[0].min, (Vec2{102, -49}));
  // With no offset in the options, the map's own offsetX and offsetY properties supply it.
  TiledMap fromProps = TiledMapLoader::Parse(
      R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
          "properties":[{"name":"offsetX","type":"int","value":7},
                        {"name":"offsetY","type":"int","value":-3}], "layers":[]})",
      "offset.tmj", kData);
  EXPECT_EQ(fromProps.offset, (Vec2i{7, -3}));
}

TEST(TiledMapLoader, InfiniteMapsReadTheirChunks) {
  TiledMap map = TiledMapLoader::Load(kData + "/infinite.tmj");
  const TiledLayer& ground = *map.FindLayer("ground");
  // The bounds enclose all chunks: x runs -2..1 and y runs -2..0. Chunks need not fill them, so a
  // cell within the bounds, such as (0, 0), can still be empty.
  EXPECT_EQ(ground.bounds, (BoundsInt{{-2, -2}, {4, 3}}));
  EXPECT_EQ(ground.CellAt({-2, 0}).gid, 1u);
  EXPECT_EQ(ground.CellAt({-1, 0}).gid, 2u);
  EXPECT_EQ(ground.CellAt({0, -1}).gid, 3u);
  EXPECT_EQ(ground.CellAt({1, -2}).gid, 4u);
  EXPECT_EQ(ground.CellAt({0, 0}).gid, 0u);
}

TEST(TiledMapLoader, Base64DataReads) {
  // gids 2 and 1, little-endian.
  TiledMap map =
      TiledMapLoader::Parse(OneLayerMap(R"({"type":"tilelayer","name":"g","width":2,"height":1,
                      "encoding":"base64","data":"AgAAAAEAAAA="})"),
                            "b64.tmj", kData);
  // One row of two cells, so the first number is x = 0 and the second x = 1.
  EXPECT_EQ(map.layers[0].CellAt({0, 0}).gid, 2u);
  EXPECT_EQ(map.layers[0].CellAt({1, 0}).gid, 1u);
}

TEST(TiledMapLoader, BadContentNamesFileAndPlace) {
  struct Case {
    const char* what;
    std::string json;
    // Each fragment is searched on its own, so a message can be reworded freely as long as it
    // still holds all of these.
    std::vector<std::string> mentions;
  };
  // Each row breaks one thing and expects the message to lead to it: the file, the layer or set,
  // and the offending value. The byte counts come from the 2 x 1 layer: 8 bytes are expected, 4 is
  // one cell short, and data that inflates past 8 is refused by that limit. The huge tile count
  // must be turned down as a number, before tiles are made for it.
  const Case cases[] = {
      {"bad JSON", "{\"type\":\"map\", ", {"inline.tmj", "not valid JSON"}},
      {"not a map", R"({"type":"tileset"})", {"inline.tmj", "not a Tiled map"}},
      {"gid with no tile set",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,"data":[1,9]})"),
       {"inline.tmj", "layer \"ground\"", "gid 9"}},
      {"object gid with no tile set",
       OneLayerMap(R"({"type":"objectgroup","name":"things","objects":[{"id":7,"gid":40}]})"),
       {"layer \"things\"", "object 7", "gid 40"}},
      {"short data",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,"data":[1]})"),
       {"layer \"ground\"", "1 cells"}},
      {"truncated zlib data",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,
                       "encoding":"base64","compression":"zlib","data":"eJw="})"),
       {"layer \"ground\".data", "zlib"}},
      {"zlib data inflating past the layer",  // 4000 zero bytes for two cells
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,
                       "encoding":"base64","compression":"zlib",
                       "data":"eJztwTEBAAAAwqD1T20MH6AAAACAtwEPoAAB"})"),
       {"layer \"ground\".data", "more than 8 bytes"}},
      {"zlib data short of the layer",  // one cell for two
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,
                       "encoding":"base64","compression":"zlib","data":"eJxjZGBgAAAACAAC"})"),
       {"layer \"ground\".data", "holds 4 bytes, expected 8"}},
      {"unknown compression",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,
                       "encoding":"base64","compression":"lzma","data":"AAAA"})"),
       {"layer \"ground\".data", "lzma"}},
      {"wrong field type",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":"two","height":1,"data":[]})"),
       {"layer \"ground\""}},
      {"absurd tile count",
       R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
           "tilesets":[{"firstgid":1,"name":"huge","tilecount":900000000}],"layers":[]})",
       {"tile set \"huge\"", "tile count"}},
      {"xml tile set",
       R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
           "tilesets":[{"firstgid":1,"source":"terrain.tsx"}],"layers":[]})",
       {"terrain.tsx", ".tsj"}},
  };
  for (const auto& c : cases) {
    std::string message = ParseError(c.json);
    // A row that loads ends the whole test here, so the rows after it are not checked in that run.
    ASSERT_FALSE(message.empty()) << c.what;
    for (const auto& m : c.mentions)
      EXPECT_NE(message.find(m), std::string::npos) << c.what << ": " << message;
  }
}

TEST(TiledMapLoader, MissingFilesAreNamed) {
  try {
    TiledMapLoader::Load(kData + "/missing_tileset.tmj");
    // Reached only when the load succeeds. FAIL records the failure and returns from the test, so
    // it does not pass through the handler below.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    std::string m = e.what();
    // The map exists but the tile set it names does not, so the message has to give both: which
    // file is absent and which one asked for it.
    EXPECT_NE(m.find("missing_tileset.tmj"), std::string::npos) << m;
    EXPECT_NE(m.find("no_such_tiles.tsj"), std::string::npos) << m;
  }
  EXPECT_THROW(TiledMapLoader::Load(kData + "/nope.tmj"), ContentError);
}

TEST(TiledMapLoader, CompressedLayersReadLikePlainOnes) {
  for (const char* compression : {"zlib", "gzip", "zstd"}) {
    // The three files hold the same layer and differ in compression, so one set of expectations
    // serves all. The flipped cell shows that the high bits of a number survive unpacking.
    TiledMap map = TiledMapLoader::Load(kData + "/compressed_" + compression + ".tmj");
    const TiledLayer& ground = *map.FindLayer("ground");
    EXPECT_EQ(ground.bounds, (BoundsInt{{0, 0}, {3, 2}})) << compression;
    // File rows top-down: 1 2 3 / 4 0 1h.
    EXPECT_EQ(ground.CellAt({0, 1}).gid, 1u) << compression;
    EXPECT_EQ(ground.CellAt({2, 1}).gid, 3u) << compression;
    EXPECT_EQ(ground.CellAt({0, 0}).gid, 4u) << compression;
    EXPECT_EQ(ground.CellAt({1, 0}).gid, 0u) << compression;
    EXPECT_EQ(ground.CellAt({2, 0}).gid, 1u) << compression;
    EXPECT_EQ(ground.CellAt({2, 0}).flip, TileFlip::Horizontal) << compression;
  }
}

namespace {

// Puts JSON fragments into an infinite map, whose layers bring their cells as chunks. The size is
// passed as raw text so that a test can write numbers no int could hold, such as 1e300.
std::string MapWith(const std::string& tileSets, const std::string& layers,
                    const std::string& size = R"("width":4,"height":4)") {
  return R"({"type":"map",)" + size + R"(,"tilewidth":16,"tileheight":16,"infinite":true,
    "tilesets":[)" +
         tileSets + R"(],"layers":[)" + layers + "]}";
}

// Enough for gids 1 to 4. The set leaves out its tile size, which the loader accepts.
const std::string kOneSet = R"({"firstgid":1,"name":"t","tilecount":4})";

// The layer states no width or height of its own; its extent comes from the chunks, given as
// comma-separated JSON objects.
std::string Chunks(const std::string& chunks) {
  return R"({"type":"tilelayer","name":"ground","chunks":[)" + chunks + "]}";
}

// Opening and closing text grow in step, so the result stays balanced: depth 2 gives a group
// holding a group whose layer list is empty.
std::string NestedGroups(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"type":"group","name":"g","layers":[)";
    close += "]}";
  }
  return open + close;
}

std::string TileSets(int count, int tilesEach) {
  std::string sets;
  for (int i = 0; i < count; ++i) {
    // Sets follow each other without gaps, as each starts where the previous one ended: with 1000
    // tiles each, s0 starts at gid 1, s1 at 1001 and s2 at 2001. The comma goes before every set
    // but the first.
    sets += (i ? "," : "") + std::string(R"({"firstgid":)") + std::to_string(1 + i * tilesEach) +
            R"(,"name":"s)" + std::to_string(i) + R"(","tilecount":)" + std::to_string(tilesEach) +
            "}";
  }
  return sets;
}

}  // namespace

// Numbers from a file are checked before they become sizes, indexes or integers, and what a
// small file may ask for is capped, so no input aborts, overflows or allocates without end.
TEST(TiledMapLoader, OutOfRangeNumbersAndOversizedMapsAreRefused) {
  // The tail of a one-cell chunk; each case puts its own x and y in front.
  const std::string chunk = R"("width":1,"height":1,"data":[1])";
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> mentions;
  };
  // The limits work out as follows. Chunks at x = 0 and x = 1000000 span 1000001 cells although
  // they hold only two, so the span has to be checked before storage is made. Sets s0 to s64 take
  // 65 * 1000 = 65000 tiles, and s65 would raise that to 66000, past the shared 65536. 4294967296
  // is 2^32, one more than 32 bits hold. 1e999 fails in the JSON parser itself, so that message
  // can name the file but not the field.
  const Case cases[] = {
      {"width beyond int",
       MapWith(kOneSet, "", R"("width":1e300,"height":4)"),
       {"inline.tmj", "width", "too large"}},
      {"width over the cap",
       MapWith(kOneSet, "", R"("width":4097,"height":4)"),
       {"width", "outside 0..4096"}},
      {"width of 2^63",
       MapWith(kOneSet, "", R"("width":9223372036854775808,"height":4)"),
       {"width", "too large"}},
      {"number beyond a double",
       MapWith(kOneSet, "", R"("width":1e999,"height":4)"),
       {"inline.tmj", "not valid JSON"}},
      {"chunk at the end of int",
       MapWith(kOneSet, Chunks(R"({"x":2147483647,"y":0,)" + chunk + "}")),
       {"layer \"ground\".chunks[0].x", "outside"}},
      {"chunks far apart",
       MapWith(kOneSet,
               Chunks(R"({"x":0,"y":0,)" + chunk + R"(},{"x":1000000,"y":0,)" + chunk + "}")),
       {"layer \"ground\"", "spans 1000001 x 1"}},
      {"layer over the cap",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":5000,"height":1,"data":[]})"),
       {"layer \"ground\".width", "outside 0..4096"}},
      {"tile id at the end of int",
       MapWith(R"({"firstgid":1,"name":"t","tiles":[{"id":2147483647}]})", ""),
       {"tile set \"t\".tiles[0].id", "outside 0..65535"}},
      {"tile sets over the shared cap",
       MapWith(TileSets(100, 1000), ""),
       {"tile set \"s65\".tilecount", "65536 tiles all tile sets"}},
      {"groups nested too deep", MapWith(kOneSet, NestedGroups(65)), {"nest deeper than 64"}},
      {"gid beyond 32 bits",
       OneLayerMap(R"({"type":"tilelayer","name":"ground","width":2,"height":1,
                       "data":[1,4294967296]})"),
       {"layer \"ground\".data[1]"}},
      {"object far outside",
       OneLayerMap(R"({"type":"objectgroup","name":"things","objects":[{"id":3,"x":1e300}]})"),
       {"layer \"things\": object 3.x", "outside"}},
      {"property beyond 64 bits",
       R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
           "properties":[{"name":"n","type":"int","value":18446744073709551615}]})",
       {"properties[0].value", "too large"}},
      {"offset beyond the cap",
       R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
           "properties":[{"name":"offsetX","type":"int","value":2147483647}]})",
       {"offsetX"}},
  };
  for (const auto& c : cases) {
    std::string message = ParseError(c.json);
    ASSERT_FALSE(message.empty()) << c.what;
    for (const auto& m : c.mentions)
      EXPECT_NE(message.find(m), std::string::npos) << c.what << ": " << message;
  }
}

TEST(TiledMapLoader, MapsAtTheCapsStillLoad) {
  TiledMap nested = TiledMapLoader::Parse(
      MapWith(kOneSet, NestedGroups(63) + R"(,{"type":"tilelayer","name":"top","chunks":[
          {"x":-16777216,"y":0,"width":1,"height":1,"data":[2]},
          {"x":-16773121,"y":0,"width":1,"height":1,"data":[3]}]})"),
      "caps.tmj", kData);
  const TiledLayer& top = *nested.FindLayer("top");
  // The chunks start 4095 cells apart and the second adds one, which makes a width of exactly
  // 4096. In an infinite map file row 0 becomes world row -1, so that row 0 hangs just below the
  // origin.
  EXPECT_EQ(top.bounds, (BoundsInt{{-16777216, -1}, {4096, 1}}));
  EXPECT_EQ(top.CellAt({-16773121, -1}).gid, 3u);
  // 64 * 1024 is exactly the 65536 tiles that all sets may share.
  TiledMap sets = TiledMapLoader::Parse(MapWith(TileSets(64, 1024), ""), "sets.tmj", kData);
  // The last set starts at 1 + 63 * 1024 = 64513, so gid 65536 is its tile 1023. A tile without a
  // sprite of its own is named after its set and its id within it.
  EXPECT_EQ(sets.TileForGid(65536)->sprite, "s63_1023");
}
