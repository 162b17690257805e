/*
 * Checks that the shipped farm content makes sense as a game and that faulty farm files are
 * refused. The fixture loads species, items and farm data in that order, each load drawing on the
 * one before, and its tests compare prices, moves, seeds and pictures across them. The map test
 * reads the shipped map files as plain data instead. The last test writes small faulty farm files
 * and expects each load to throw an error that says what is wrong.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "engine/render/SpriteCatalog.h"
#include "game/farm/FarmData.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

class FarmContent : public testing::Test {
 protected:
  // The member initializers run before this body, so the species and their moves are loaded by the
  // time the items need them. The farm comes last because its crops and breakables refer to items
  // by id.
  FarmContent() {
    items.Load(ZEPH_CONTENT_DIR "/data/items.json", zephlets.Moves());
    farm = game::FarmData::Load(ZEPH_CONTENT_DIR "/data/farm.json", items);
  }
  game::ZephletDatabase zephlets = game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  game::ItemDatabase items;
  game::FarmData farm;
};

// The shipping chest pays a quarter of the list price: a crop must ship for more than its
// seed costs, by at least one coin for each day it grows, or farming loses money.
TEST_F(FarmContent, EveryCropShipsForMoreThanItsSeedOverItsDays) {
  // Without this minimum an empty crop list would skip the loop and the test would pass without
  // checking a crop.
  ASSERT_GE(farm.plants.size(), 8u);
  for (const game::FarmPlant& p : farm.plants) {
    // The whole harvest is multiplied before the division, so the rounding down happens once: 3
    // drops at 10 coins ship for 30 / 4 = 7, not 3 times 2. With a seed at 2 coins that leaves 5,
    // enough for a crop that grows 5 days but not for one that grows 6.
    const int shipped = p.dropsPerHarvest * p.itemToDrop->price / 4;
    EXPECT_GE(shipped - p.seed->price, p.growingDays) << p.plantName;
  }
}

// The forest's sapling needs a party member that knows Cut: a species learns it by level and
// the disc teaches it to that species.
TEST_F(FarmContent, ASpeciesLearnsCutByLevelAndByTheDisc) {
  bool byLevel = false;
  bool byDisc = false;
  for (int i = 0; i < zephlets.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *zephlets.Species(i);
    for (const auto& m : s.learnableMoves) byLevel = byLevel || m.moveBase->moveName == "Cut";
    for (const auto* m : s.learnableByItems) byDisc = byDisc || m->moveName == "Cut";
  }
  EXPECT_TRUE(byLevel);
  EXPECT_TRUE(byDisc);
}

// Picking a pick-up may start a battle: with the species loaded, the shipped mushroom's names
// one, in a level range.
TEST_F(FarmContent, TheMushroomsBattleNamesASpeciesInALevelRange) {
  // The fixture loads its farm without the species, so this test loads the file again and passes
  // them in for the battles to refer to.
  const game::FarmData withSpecies =
      game::FarmData::Load(ZEPH_CONTENT_DIR "/data/farm.json", items, &zephlets);
  int battles = 0;
  for (const game::ForageTemplate& f : withSpecies.forage) {
    // Forage without a battle is legal and skipped. The count after the loop keeps the test from
    // passing when no battle is left at all.
    if (!f.battle.species) continue;
    ++battles;
    EXPECT_EQ(f.type, game::ForageType::Pickup) << f.name;
    EXPECT_GE(f.battle.oneIn, 1) << f.name;
    EXPECT_LE(f.battle.minLevel, f.battle.maxLevel) << f.name;
  }
  EXPECT_GE(battles, 1);
}

// A map without the property counts as out of doors, so a new map must have forage unless it is
// marked as inside.
bool IsInside(const engine::DataNode& map) {
  const engine::DataNode props = map["properties"];
  for (size_t i = 0; i < props.Size(); ++i)
    if (props[i]["name"].AsString() == "isInside") return props[i]["value"].AsBool();
  return false;
}

// Adds up the objects of all layers that have an object list. Layers without one, such as tile
// layers, are skipped, and an object without a type is simply not counted.
int ForageOn(const engine::DataNode& map) {
  int n = 0;
  const engine::DataNode layers = map["layers"];
  for (size_t l = 0; l < layers.Size(); ++l) {
    if (!layers[l].Has("objects")) continue;
    const engine::DataNode objects = layers[l]["objects"];
    for (size_t o = 0; o < objects.Size(); ++o)
      n += objects[o].GetString("type", "") == "ForageObject" ? 1 : 0;
  }
  return n;
}

// Berries and mushrooms grow on every map out of doors; the farm has its field to clear.
TEST(FarmMaps, EveryOutdoorMapButTheFarmHasForage) {
  const engine::DataNode world = engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/maps/world.json");
  const engine::DataNode maps = world["maps"];
  for (size_t i = 0; i < maps.Size(); ++i) {
    const std::string file = maps[i]["file"].AsString();
    const engine::DataNode map = engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/maps/" + file);
    if (IsInside(map) || maps[i]["name"].AsString() == "Farm") continue;
    EXPECT_GE(ForageOn(map), 2) << file;
  }
}

// The set compares item pointers, and insert reports false for a seed already seen, so two crops
// cannot share one. Once the seeds are known to differ, equal sizes mean that no seed item is left
// without a crop: 8 crops against 9 seed items would fail here.
TEST_F(FarmContent, EverySeedOfTheItemsGrowsOneCrop) {
  std::set<const game::ItemBase*> seeds;
  for (const game::FarmPlant& p : farm.plants) EXPECT_TRUE(seeds.insert(p.seed).second);
  EXPECT_EQ(seeds.size(), items.Items(game::ItemDatabase::seeds).size());
}

TEST_F(FarmContent, EveryPictureExists) {
  engine::SpriteCatalog sprites;
  engine::Log log;
  ASSERT_TRUE(sprites.LoadDirectory(ZEPH_CONTENT_DIR "/art", log));
  // The last stage is included: a crop with a lifetime of 5 needs six pictures, for stages 0 to 5.
  // A frame index below zero counts as missing.
  for (const game::FarmPlant& p : farm.plants)
    for (int stage = 0; stage <= p.GetLifeTime(); ++stage)
      EXPECT_TRUE(0 <= sprites.FindFrame(p.StageSprite(stage))) << p.StageSprite(stage);
  for (const game::BreakableTemplate& b : farm.breakables) {
    EXPECT_TRUE(0 <= sprites.FindFrame(b.sprite)) << b.name;
    // A crown is optional, so only a named one needs a picture.
    if (!b.crown.empty()) {
      EXPECT_TRUE(0 <= sprites.FindFrame(b.crown)) << b.name;
    }
  }
  EXPECT_TRUE(0 <= sprites.FindFrame(farm.troughFeed->icon));
}

// Each text is meant to be wrong in one point, and the error must contain the words that point to
// it. In the tree case, for instance, stump 0 is the tree's own id, so the reference finds a
// template but not one that is a stump.
TEST(FarmContentErrors, AMisspeltKeyOrABadReferenceIsRefusedByName) {
  game::ZephletDatabase zephlets = game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  game::ItemDatabase items;
  items.Load(ZEPH_CONTENT_DIR "/data/items.json", zephlets.Moves());
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"crops":[{"id":0,"name":"Turnip","seed":"s0","crop":"l0","growingDays":3,
           "yeld":1,"seedDays":1,"sprite":"crop_turnip"}],"breakables":[],"troughFeed":"m10"})",
       "unknown key \"yeld\""},
      {R"({"crops":[{"id":0,"name":"Turnip","seed":"l0","crop":"l0","growingDays":3,
           "yield":1,"seedDays":1,"sprite":"crop_turnip"}],"breakables":[],"troughFeed":"m10"})",
       "is not a seed"},
      {R"({"crops":[],"breakables":[{"id":0,"name":"Tree","type":"Tree","sprite":"tree",
           "crown":"tree_crown","stump":0,"hits":2,"tool":"Axe","toolLevel":0,"drops":[]}],
           "troughFeed":"m10"})",
       "names no stump template"},
      {R"({"crops":[],"breakables":[{"id":0,"name":"Rock","type":"Rock","sprite":"rock",
           "hits":2,"tool":"Axe","toolLevel":0,"drops":[{"item":"a1","min":3,"max":2}]}],
           "troughFeed":"m10"})",
       "max"},
      {R"({"crops":[],"breakables":[],"forage":[{"id":0,"name":"Mushroom","type":"Pickup",
           "item":"f6","amount":1,"chanceToReset":40,"sprite":"item_mushroom","battle":
           {"species":"Nobody","oneIn":100,"minLevel":3,"maxLevel":7}}],"troughFeed":"m10"})",
       "no species named 'Nobody'"},
      {R"({"crops":[],"breakables":[],"forage":[{"id":0,"name":"Bush","type":"Bush",
           "item":"f7","amount":1,"chanceToReset":40,"sprite":"bush_berry","battle":
           {"species":"Snipsprig","oneIn":100,"minLevel":3,"maxLevel":7}}],"troughFeed":"m10"})",
       "only a pick-up starts a battle"},
      {R"({"crops":[],"breakables":[],"forage":[{"id":0,"name":"Mushroom","type":"Pickup",
           "item":"f6","amount":1,"chanceToReset":40,"sprite":"item_mushroom","battle":
           {"species":"Snipsprig","oneIn":100,"minLevel":7,"maxLevel":3}}],"troughFeed":"m10"})",
       "maxLevel"},
  };
  const std::string path = testing::TempDir() + "farm_bad.json";
  for (const Case& c : cases) {
    {
      // Every case overwrites the same file. It must be closed before the load, or the text could
      // still sit in the stream's buffer and the loader would read an incomplete file.
      FILE* f = fopen(path.c_str(), "w");
      fputs(c.json, f);
      fclose(f);
    }
    try {
      (void)game::FarmData::Load(path, items, &zephlets);
      // Reached only when the load accepted the bad text. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << c.message;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
