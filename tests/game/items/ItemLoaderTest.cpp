/*
 * Tests how item lists are read from JSON. Small documents with a mistake in them have to fail
 * with a message that begins with the source name and tells the cause, and the shipped items.json
 * has to load and fit the shipped moves and species. LoadError turns a thrown ContentError into
 * its text, so one table can check the refusals by substring.
 */
#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "game/items/BuildItem.h"
#include "game/items/FishItem.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemLoader.h"
#include "game/items/TmItem.h"
#include "game/items/ToolBase.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

const game::ZephletDatabase& Content() {
  // A function-local static is built by the first call and then shared. If the load throws, it
  // stays unbuilt and the next call tries again.
  static const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  return db;
}

// An empty result means the load went through, so a document accepted by mistake fails the search
// for its message. Other exception types pass through to the test framework.
std::string LoadError(const std::string& json) {
  game::ItemLoader::Lists lists;
  try {
    game::ItemLoader::Load(engine::DataNode::Parse(json, "items.json"), Content().Moves(), lists);
  } catch (const engine::ContentError& e) {
    return e.what();
  }
  return "";
}

TEST(ItemLoader, RefusesWhatItDoesNotKnow) {
  // The error text is a part of the full message, so a case names just what it is about. An id has
  // to equal the entry's index in its list: id 1 on a first entry is refused. The bait case names
  // an item that exists but is of the wrong class.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"lists":{"potions":[{"id":0,"name":"Tonic","icon":"i","hpAmont":5}]}})",
       "potions[0]: unknown key \"hpAmont\" (did you mean \"hpAmount\"?)"},
      {R"({"lists":{"tool":[]}})", "lists: unknown key \"tool\" (did you mean \"tools\"?)"},
      {R"({"lists":{},"extra":1})", "(root): unknown key \"extra\""},
      {R"({"lists":{"buildables":[{"id":0,"name":"F","icon":"i","itemsNeeded":[{"item":"a0","amout":1}]}]}})",
       "buildables[0].itemsNeeded[0]: unknown key \"amout\""},
      {R"({"lists":{"misc":[{"id":1,"name":"A","icon":"i"}]}})", "does not match its position"},
      {R"({"lists":{"misc":[{"name":"A","icon":"i"}]}})", "entry has no id"},
      {R"({"lists":{"misc":[{"id":0,"name":"A,B","icon":"i"}]}})", "record separator"},
      {R"({"lists":{"misc":[{"id":0,"class":"Potion","name":"A","icon":"i"}]}})",
       "unknown item class 'Potion'"},
      {R"({"lists":{"tech":[{"id":0,"name":"D","icon":"i","move":"Nope"}]}})",
       "no move named 'Nope'"},
      {R"({"lists":{"buildables":[{"id":0,"name":"F","icon":"i","itemsNeeded":[{"item":"a7","amount":1}]}]}})",
       "no item with code 'a7'"},
      {R"({"lists":{"fish":[{"id":0,"name":"F","icon":"i","baits":["m0"]}],"misc":[{"id":0,"name":"W","icon":"i"}]}})",
       "not a bait"},
      {R"({"lists":{"misc":[{"id":0,"name":"A","icon":"i","price":-3}]}})", "must not be negative"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.json);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n -> " << error;
    // rfind from position 0 can match only at the very start, so this checks the prefix; an empty
    // error gives npos and fails.
    EXPECT_EQ(error.rfind("items.json", 0), 0u) << error;
  }
}

TEST(ShippedItems, LoadWithEveryListFilled) {
  game::ItemDatabase db;
  // The path is joined from two adjacent literals, so ZEPH_CONTENT_DIR has to be a string literal.
  db.Load(ZEPH_CONTENT_DIR "/data/items.json", Content().Moves());
  EXPECT_GE(db.ItemCount(), 80);
  for (int l = 0; l < game::ItemDatabase::ListCount; ++l)
    EXPECT_FALSE(db.Items(l).empty()) << game::ItemDatabase::ListName(l);
  // The first six tools are the new game's, one of each kind.
  for (int t = 0; t < 6; ++t) {
    auto* tool = dynamic_cast<const game::ToolBase*>(db.GetItemType("t" + std::to_string(t)));
    // dynamic_cast gives null for a null pointer as well as for another class, so this catches
    // both a missing code and a wrong type.
    ASSERT_NE(tool, nullptr);
    // The enum values 0 to 5 double as positions in the tools list, so reordering either one
    // breaks this.
    EXPECT_EQ(static_cast<int>(tool->toolType), t);
  }
  auto* chest = dynamic_cast<const game::BuildItem*>(db.StorageChest());
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->buildable, "StorageChest");
  EXPECT_FALSE(chest->itemsNeeded.empty());
  auto* disc = dynamic_cast<const game::TmItem*>(db.GetItemType("h0"));
  ASSERT_NE(disc, nullptr);
  EXPECT_NE(disc->move, nullptr);
  auto* fish = dynamic_cast<const game::FishItem*>(db.GetItemType("i0"));
  ASSERT_NE(fish, nullptr);
  EXPECT_FALSE(fish->baitToChatch.empty());
  // Species that evolve by an item name one that exists.
  for (int s = 0; s < Content().SpeciesCount(); ++s) {
    for (const auto& evo : Content().Species(s)->evolutions) {
      if (evo.evolveType != game::EvolveType::Item) continue;
      EXPECT_NE(db.FindByName(evo.requiredItem), nullptr) << evo.requiredItem;
    }
  }
}

}  // namespace
