/*
 * Builds maps the way the game does and checks that sound ones load and broken ones are refused
 * with a helpful message. A test registers the object types with an engine, adds maps to a
 * MapBuilder under a holder object, and then links them so that references between maps resolve.
 * The shipped maps come from the content folder, while the broken ones are mostly put together as
 * JSON text by small helpers. A few tests read the map files directly, without building them, to
 * check places and positions.
 */
#include <gtest/gtest.h>
#include "game/trade/CookingSetup.h"
#include "game/trade/TradeSetup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/TiledMapLoader.h"
#include "game/ObjectTypeStandIns.h"
#include "game/battle/BattleTemplates.h"
#include "game/core/PartContext.h"
#include "game/cutscenes/CutsceneTrigger.h"
#include "game/farm/FarmSetup.h"
#include "game/farm/ForageObject.h"
#include "game/items/ItemSetup.h"
#include "game/npcs/NpcServices.h"
#include "game/npcs/NpcSetup.h"
#include "game/party/PartySetup.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapBuilder.h"
#include "game/world/Portal.h"
#include "game/world/WorldObjectTypes.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

const std::string kMaps = std::string(ZEPH_CONTENT_DIR) + "/maps";

// Every part's map objects as the game makes them, so each shipped object's properties meet
// its real factory.
void RegisterEveryPart(engine::Engine& engine) {
  // Static, so that the database is loaded once and outlives each engine that is handed a
  // reference or pointer to it.
  static const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  game::RegisterWorldObjectTypes(engine.templates());
  game::RegisterPartyTemplates(engine);
  // This shared_ptr shares ownership with an empty one, so it points at db without owning it and
  // will never delete the static object.
  game::RegisterStarterTemplates(engine, {std::shared_ptr<const game::ZephletDatabase>{}, &db});
  game::CutsceneTrigger::Register(engine.templates());
  game::DeclareQuestObjectTypes(engine.templates());
  game::BattleTemplates::Register(engine, db, ZEPH_CONTENT_DIR);
  // The items need the moves of db, and the people, trade and farm registrations below need the
  // items, so this call has to stay between them.
  game::ItemDatabase& items = game::CreateItemDatabase(
      engine, std::string(ZEPH_CONTENT_DIR) + "/data/items.json", db.Moves());
  game::RegisterNpcObjectTypes(engine, &items, db, ZEPH_CONTENT_DIR,
                               std::make_shared<game::NpcServices>());
  game::RegisterCookingObjectTypes(engine.templates());
  game::RegisterTradeObjectTypes(engine.templates(), items);
  game::PartContext context(engine);
  context.contentDir = ZEPH_CONTENT_DIR;
  context.itemDb = &items;
  // The farm's setup reports failure through its return value and context.error. Throwing here
  // stops the test with that text, before maps are built without the farm's objects.
  if (!game::InstallFarmMapObjects(context)) throw engine::ContentError(context.error);
}

// Builds the given maps (Tiled JSON texts) and links them; the error text, empty when fine.
std::string BuildError(const std::vector<std::string>& maps) {
  engine::Engine engine;
  engine::GameObject& holder = engine.CreateObject("MapHolder");
  game::RegisterWorldObjectTypes(engine.templates());
  gametest::DeclareObjectTypesOfEveryPart(engine);
  try {
    game::MapBuilder builder(engine, holder);
    for (size_t m = 0; m < maps.size(); ++m) {
      // The name carries the map's position, and maps refer to each other by that same number, so
      // the first map is test0.tmj in the expected messages.
      const std::string name = "test" + std::to_string(m) + ".tmj";
      builder.Add(engine::TiledMapLoader::Parse(maps[m], name, kMaps), name);
    }
    // Linking waits until all maps are added, because a map may refer to a later one: in
    // SoundMapsBuild map 0 names map 1 as its neighbour.
    builder.Link();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// A 4 x 4 map with only an object layer; objects is the JSON list of its objects.
std::string MapText(const std::string& objects, const std::string& mapsToLoad = "") {
  return R"({"type":"map","version":"1.8","orientation":"orthogonal","renderorder":"right-down",
    "width":4,"height":4,"tilewidth":16,"tileheight":16,"infinite":false,"tilesets":[],
    "properties":[{"name":"mapsToLoad","type":"string","value":")" +
         mapsToLoad + R"("}],
    "layers":[{"type":"objectgroup","id":1,"name":"things","objects":[)" +
         objects + R"(]}]})";
}

// All objects get the same place and size: one tile of 16 pixels at column 1, row 1. The props are
// pasted in as they are, so the caller joins several with commas.
std::string Object(int id, const std::string& name, const std::string& type,
                   const std::string& props) {
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","type":")" + type +
         R"(","x":16,"y":16,"width":16,"height":16,"properties":[)" + props + "]}";
}

// Only a string value is put in quotes; numbers and booleans are written bare. Prop("mapToLoad",
// "int", "9") ends in "value":9, while type "string" would give "value":"9".
std::string Prop(const std::string& name, const std::string& type, const std::string& value) {
  const std::string v = type == "string" ? "\"" + value + "\"" : value;
  return R"({"name":")" + name + R"(","type":")" + type + R"(","value":)" + v + "}";
}

TEST(MapContent, EveryWorldMapLoadsAndEveryReferenceResolves) {
  engine::Engine engine;
  // The layers must be in place before the builder makes any map objects.
  engine.CreateObject("Layers").AddComponent<game::GameLayers>();  // the maps' physics layers
  RegisterEveryPart(engine);
  engine::GameObject& holder = engine.CreateObject("MapHolder");
  game::MapBuilder builder(engine, holder);
  // A bad map or a dangling reference arrives as an exception. Turning it into FAIL shows its
  // message, which names the map and object at fault.
  try {
    builder.AddWorld(kMaps);
    builder.Link();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  const engine::DataNode world = engine::DataNode::LoadFile(kMaps + "/world.json");
  // Each entry of world.json must have become one child of the holder. This is an ASSERT because
  // the portal checks mean little if maps are absent.
  ASSERT_EQ(holder.children().size(), world["maps"].Size());
  EXPECT_GE(holder.children().size(), 6u);
  std::vector<game::Portal*> portals;
  holder.GetComponentsInChildren(portals);
  EXPECT_FALSE(portals.empty());
  // Both pointers are filled in from the names and numbers in the map files, so a null one means
  // that a portal leads nowhere.
  for (game::Portal* p : portals) {
    EXPECT_TRUE(p->destinationPortal) << p->gameObject().name;
    EXPECT_TRUE(p->mapToLoad) << p->gameObject().name << ": every content portal changes map";
  }
}

TEST(MapContent, DemonstrationStartTileLiesInsideMapFour) {
  const engine::DataNode world = engine::DataNode::LoadFile(kMaps + "/world.json");
  engine::TiledMap map =
      engine::TiledMapLoader::Load(kMaps + "/" + world["maps"][4].GetString("file", ""));
  // A map covers the tiles from its offset up to, but not including, offset plus size. With an
  // offset of 0 and a width of 40, column 39 is inside and column 40 is not.
  const int x = 19, y = 129;
  EXPECT_GE(x, map.offset.x);
  EXPECT_LT(x, map.offset.x + map.width);
  EXPECT_GE(y, map.offset.y);
  EXPECT_LT(y, map.offset.y + map.height);
}

// Maps are known by their position in world.json, so inserting or moving an entry before the farm
// changes its number and fails here.
TEST(MapContent, FarmIsMapThree) {
  const engine::DataNode world = engine::DataNode::LoadFile(kMaps + "/world.json");
  EXPECT_EQ(world["maps"][3].GetString("name", ""), "Farm");
}

// One faulty set of maps. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores. The entries of named may appear in the message in any
// order, but none may be absent.
struct Broken {
  const char* name;
  std::vector<std::string> maps;
  std::vector<std::string> named;  // what the message must name
};

class BrokenMaps : public ::testing::TestWithParam<Broken> {};

// An empty error means the maps were built without complaint, so the test stops there instead of
// searching an empty text.
TEST_P(BrokenMaps, FailNamingTheMapAndTheObject) {
  const std::string error = BuildError(GetParam().maps);
  ASSERT_FALSE(error.empty()) << "accepted";
  for (const std::string& part : GetParam().named)
    EXPECT_NE(error.find(part), std::string::npos) << error;
}

// The portal's destination is its own name and it gives no other map, so it resolves within
// whichever map holds it. Cases use it where something sound is needed beside the fault.
const std::string kGoodPortal = Object(1, "Back", "Portal", Prop("destination", "string", "Back"));

// Most cases hold a single map, so any map number but 0 is missing. In neighbour_map_missing the
// list is "0,5": 0 is the map itself and is found, and the message must name 5. The misspelt map
// flag is written out in full because MapText can set no map property but mapsToLoad. Expected
// texts with escaped quotes check that the key is quoted in the message, both as it was written
// and as it was meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMaps,
    ::testing::Values(
        Broken{"portal_to_missing_map",
               {MapText(Object(1, "Gate", "Portal",
                               Prop("destination", "string", "Gate") + "," +
                                   Prop("mapToLoad", "int", "9")))},
               {"test0.tmj", "Gate", "9"}},
        Broken{"portal_to_missing_destination",
               {MapText(Object(1, "Gate", "Portal", Prop("destination", "string", "Nowhere")))},
               {"test0.tmj", "Gate", "Nowhere"}},
        Broken{"portal_without_destination",
               {MapText(Object(3, "Gate", "Portal", ""))},
               {"test0.tmj", "Gate"}},
        Broken{"loadable_without_save_index",
               {MapText(Object(7, "Berry", "ForageObject", ""))},
               {"test0.tmj", "Berry", "saveIndex"}},
        Broken{"loadable_save_index_twice",
               {MapText(Object(1, "A", "Pickup", Prop("saveIndex", "int", "0")) + "," +
                        Object(2, "B", "Pickup", Prop("saveIndex", "int", "0")))},
               {"test0.tmj", "saveIndex"}},
        Broken{"unknown_type",
               {MapText(Object(4, "Thing", "Teleporter", ""))},
               {"test0.tmj", "Thing", "Teleporter"}},
        // A misspelt property is refused with the key it was meant to be, never read as its
        // default; a declared stand-in checks its keys too.
        Broken{"misspelt_property",
               {MapText(Object(5, "HallLamp", "Lamp", Prop("raduis", "float", "4")))},
               {"test0.tmj", "object 5", "HallLamp", "\"raduis\"", "did you mean \"radius\""}},
        Broken{"misspelt_property_of_a_stand_in",
               {MapText(Object(6, "Odie", "Trainer", Prop("trainr", "string", "odie")))},
               {"test0.tmj", "Odie", "\"trainr\"", "did you mean \"trainer\""}},
        Broken{"misspelt_map_flag",
               {R"({"type":"map","width":1,"height":1,"tilewidth":16,"tileheight":16,
                    "infinite":false,"tilesets":[],"layers":[],
                    "properties":[{"name":"isInsde","type":"bool","value":true}]})"},
               {"test0.tmj", "map properties", "\"isInsde\"", "did you mean \"isInside\""}},
        Broken{"size_given_as_a_property",
               {MapText(Object(2, "Edge", "MapLoader", Prop("width", "int", "3")))},
               {"test0.tmj", "Edge", "width"}},
        Broken{"bad_spawn_direction",
               {MapText(Object(1, "Back", "Portal",
                               Prop("destination", "string", "Back") + "," +
                                   Prop("spawnDir", "string", "Sideways")))},
               {"test0.tmj", "Back", "Sideways"}},
        Broken{"bad_ledge_direction",
               {MapText(Object(3, "Drop", "Ledge", Prop("xDir", "int", "1")))},
               {"test0.tmj", "Drop", "ledge direction"}},
        Broken{"neighbour_map_missing", {MapText("", "0,5")}, {"test0.tmj", "5"}},
        Broken{"map_loader_to_missing_map",
               {MapText(Object(2, "Edge", "MapLoader", Prop("map", "int", "3")))},
               {"test0.tmj", "Edge", "3"}},
        Broken{"bad_opening_hours",
               {MapText(kGoodPortal + "," +
                        Object(2, "Shop", "Door", Prop("openHours", "string", "late")))},
               {"test0.tmj", "Shop", "late"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A door's misspelt lock would read as unlocked: the map is refused instead, naming the file,
// the object and the key it was meant to be.
TEST(MapContent, AMisspeltPropertyIsRefused) {
  const std::string file = std::string(ZEPH_TEST_DATA_DIR) + "/maps/misspelt_property.tmj";
  engine::Engine engine;
  engine.CreateObject("Layers").AddComponent<game::GameLayers>();
  game::RegisterWorldObjectTypes(engine.templates());
  engine::GameObject& holder = engine.CreateObject("MapHolder");
  game::MapBuilder builder(engine, holder);
  try {
    // Either call may throw: the first while reading the file, the second while making its
    // objects. No Link is needed, since the fault has to show before it.
    builder.Add(engine::TiledMapLoader::Load(file), "Misspelt");
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    // The whole message is compared, not just parts of it. It starts with the path the map was
    // loaded from, not with the name "Misspelt" given to the builder.
    EXPECT_EQ(std::string(e.what()),
              file +
                  ": object 2 \"FrontDoor\": properties: unknown key \"isLockd\" (did you mean "
                  "\"isLocked\"?)");
  }
}

// A type of a part not built yet stands as a marker in its saved place, with a warning.
// Forage is saved by its place, under the map's loadables, made by the farm's factory.
TEST(MapContent, AForageObjectIsSavedByItsPlace) {
  engine::Engine engine;
  RegisterEveryPart(engine);
  engine::GameObject& holder = engine.CreateObject("MapHolder");
  game::MapBuilder builder(engine, holder);
  // The real farm factory is registered here, so the forage number has to match a shipped
  // template. The object is made while the map is added, which is why the test can look at it
  // without linking.
  game::MapArea& area = builder.Add(
      engine::TiledMapLoader::Parse(
          MapText(Object(3, "Berry", "ForageObject",
                         Prop("forage", "int", "0") + "," + Prop("saveIndex", "int", "0"))),
          "t.tmj", kMaps),
      "t");
  ASSERT_TRUE(area.loadableParent);
  ASSERT_EQ(area.loadableParent->children().size(), 1u);
  EXPECT_EQ(area.loadableParent->children()[0]->name, "Berry");
  EXPECT_TRUE(area.loadableParent->children()[0]->GetComponent<game::ForageObject>());
}

// The counterpart to the broken cases: two maps that name each other as neighbours, one holding a
// portal, must give no error. Without it, helpers that always produced bad maps would go
// unnoticed.
TEST(MapContent, SoundMapsBuild) {
  EXPECT_EQ(BuildError({MapText(kGoodPortal, "1"), MapText("", "0")}), "");
}

TEST(MapContent, TheViewOpensOnlyTowardsAMapBeside) {
  engine::Engine engine;
  engine.CreateObject("Layers").AddComponent<game::GameLayers>();
  game::RegisterWorldObjectTypes(engine.templates());
  gametest::DeclareObjectTypesOfEveryPart(engine);
  engine::GameObject& holder = engine.CreateObject("MapHolder");
  game::MapBuilder builder(engine, holder);
  builder.AddWorld(kMaps);
  builder.Link();
  // The holder's children are taken to stand in world order, so a map's number is also its child
  // index.
  auto bounds = [&](int id) {
    return holder.Child(static_cast<size_t>(id))->GetComponent<game::MapArea>()->ViewBounds();
  };
  // The flags follow the order left, right, bottom, top. Neighbours must agree with each other:
  // map 7 opens to the left towards map 8, so map 8 opens to the right.
  struct Case {
    int map;
    bool left, right, bottom, top;
  };
  // Home has the route east and the farm north; the route has home and town either side;
  // the town has the forest path north, which has the lake shore west, which has the coast
  // north; the houses stand alone.
  for (const Case& c : {Case{0, false, true, false, true}, Case{1, true, true, false, false},
                        Case{2, true, false, false, true}, Case{5, false, false, false, false},
                        Case{6, false, false, false, false}, Case{7, true, false, true, false},
                        Case{8, false, true, false, true}, Case{12, false, false, true, false}}) {
    const engine::CameraBounds b = bounds(c.map);
    EXPECT_EQ(b.openLeft, c.left) << c.map;
    EXPECT_EQ(b.openRight, c.right) << c.map;
    EXPECT_EQ(b.openBottom, c.bottom) << c.map;
    EXPECT_EQ(b.openTop, c.top) << c.map;
  }
  // A house that stands alone keeps the view to its own area, here 10 wide and 8 high, starting at
  // x = 200.
  EXPECT_EQ(bounds(5).min, (engine::Vec2{200, 0}));
  EXPECT_EQ(bounds(5).max, (engine::Vec2{210, 8}));
}

}  // namespace

// A trainer, a walking monster or a townsperson is placed on open ground: not on a wall, a
// roof, water or a solid object (a trainer once stood on the roof of a house built later).
TEST(MapContent, FiguresStandOnOpenGround) {
  const engine::DataNode world = engine::DataNode::LoadFile(kMaps + "/world.json");
  for (size_t m = 0; m < world["maps"].Size(); ++m) {
    const std::string file = world["maps"][m]["file"].AsString();
    const engine::DataNode map = engine::DataNode::LoadFile(kMaps + "/" + file);
    const int width = map["width"].AsInt();
    const int tile = map["tilewidth"].AsInt();
    // Blocking layers and figures are collected first and compared afterwards, because an object
    // layer may come before the walls in the file.
    std::vector<std::vector<uint32_t>> blocking;
    std::vector<engine::DataNode> figures;
    const engine::DataNode layers = map["layers"];
    for (size_t l = 0; l < layers.Size(); ++l) {
      const std::string name = layers[l]["name"].AsString();
      // These layers are picked by name and must be tile layers, since their data list is read.
      // The type check that follows then passes only object layers on to the search for figures.
      if (name == "walls" || name == "water" || name == "objects")
        blocking.push_back(layers[l]["data"].AsUInt32List());
      if (layers[l]["type"].AsString() != "objectgroup") continue;
      const engine::DataNode objects = layers[l]["objects"];
      for (size_t o = 0; o < objects.Size(); ++o) {
        const std::string type = objects[o]["type"].AsString();
        if (type == "Trainer" || type == "MapMonster" || type == "Townsperson")
          figures.push_back(objects[o]);
      }
    }
    for (const engine::DataNode& f : figures) {
      // Positions are in pixels and the cells lie row by row. With 16-pixel tiles on a map 40
      // wide, x = 48 and y = 32 give column 3, row 2 and cell 2 * 40 + 3 = 83. The tile width
      // serves for both directions, so tiles must be square.
      const int col = f["x"].AsInt() / tile;
      const int row = f["y"].AsInt() / tile;
      const size_t cell = static_cast<size_t>(row * width + col);
      for (const std::vector<uint32_t>& data : blocking) {
        // This guards the index below: a figure past the end of the layer stops the test with its
        // name instead of reading outside the data.
        ASSERT_LT(cell, data.size()) << file << ": " << f["name"].AsString();
        // In Tiled's layer data 0 is an empty cell, so any other number means that something
        // blocks the spot.
        EXPECT_EQ(data[cell], 0u) << file << ": " << f["name"].AsString() << " stands on a "
                                  << "blocked cell (column " << col << ", row " << row << ")";
      }
    }
  }
}
