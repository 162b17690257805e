#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/farm/Buildable.h"
#include "game/farm/FarmManager.h"
#include "game/items/BuildItem.h"
#include "game/items/ItemDatabase.h"
#include "game/world/GameLayers.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace {

// A farm with its data and a parent for the pieces, no player: pieces go where a test puts
// them.
struct BuildFixture {
  testkit::Harness h;
  game::ZephletDatabase zephlets = game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  game::ItemDatabase items;
  game::FarmManager* farm = nullptr;

  BuildFixture() {
    items.Load(ZEPH_CONTENT_DIR "/data/items.json", zephlets.Moves());
    h.engine().CreateObject("Layers").AddComponent<game::GameLayers>();
    engine::GameObject& root = h.engine().CreateObject("Farm");
    farm = &root.AddComponent<game::FarmManager>();
    farm->data = game::FarmData::Load(ZEPH_CONTENT_DIR "/data/farm.json", items);
    farm->farmBuildables = engine::Ref<engine::GameObject>(root.CreateChild("Buildables"));
    farm->itemDb = &items;
  }
  const game::BuildItem& Item(const char* code) {
    return dynamic_cast<const game::BuildItem&>(*items.GetItemType(code));
  }
  game::Buildable* Put(const char* code, int x, int y) {
    return farm->CreateBuildable(Item(code), {x, y});
  }
  bool Free(const char* code, int x, int y) {
    return farm->IsSpotEmpty(*farm->data.BuildableNamed(Item(code).buildable), {x, y});
  }
};

// b0 fence (object), b2 path (ground): a ground piece and an object piece share a cell, two
// of a kind never do, whichever of the cell's pieces the search meets first.
TEST(BuildRules, AGroundPieceAndAnObjectPieceShareACellTwoOfAKindNever) {
  struct Case {
    const char* first;
    const char* second;  // null: nothing more
    const char* placing;
    bool free;
  } cases[] = {
      {"b0", nullptr, "b2", true},  {"b2", nullptr, "b0", true}, {"b0", nullptr, "b0", false},
      {"b2", nullptr, "b2", false}, {"b2", "b0", "b0", false},   {"b0", "b2", "b0", false},
      {"b2", "b0", "b2", false},    {"b3", nullptr, "b2", true},
  };
  for (const Case& c : cases) {
    BuildFixture f;
    f.Put(c.first, 5, 5);
    if (c.second) f.Put(c.second, 5, 5);
    EXPECT_EQ(f.Free(c.placing, 5, 5), c.free)
        << c.first << " " << (c.second ? c.second : "-") << " then " << c.placing;
    EXPECT_TRUE(f.Free(c.placing, 6, 5));
  }
}

// Fence rules are the sides' bits (1 up, 2 right, 4 down, 8 left); a fence does not join a
// path beside it.
TEST(BuildRules, PiecesJoinOnlyTheirOwnKind) {
  BuildFixture f;
  game::Buildable* centre = f.Put("b0", 5, 5);
  f.Put("b0", 5, 6);
  f.Put("b2", 6, 5);
  f.Put("b0", 4, 5);
  centre->SetCurrentBuildableRule();
  EXPECT_EQ(centre->currRuleIndex, 1 + 8);
  f.Put("b0", 5, 4);
  EXPECT_EQ(centre->currRuleIndex, 1 + 4 + 8);  // the new neighbour re-tiles it
}

// Two farm monsters and three filled troughs: the first two troughs feed them (2 + 5 each),
// the third keeps its feed. Without monsters no trough is emptied.
TEST(FarmMonsters, EachFilledTroughFeedsOneMonsterAtTheTurnOfTheDay) {
  struct Case {
    int monsters;
    const char* troughsLeft;  // 1 still full after the night, by placing order
    int friendship;
  } cases[] = {{2, "001", 7}, {0, "111", 0}, {3, "000", 7}};
  for (const Case& c : cases) {
    BuildFixture f;
    f.farm->monParent = engine::Ref<engine::GameObject>(f.farm->gameObject().CreateChild("Mons"));
    std::vector<game::Zephlet> stored;
    for (int i = 0; i < c.monsters; ++i) stored.emplace_back(*f.zephlets.Species(0), 5);
    for (game::Zephlet& mon : stored) mon.isInFarm = 1;
    f.farm->storage = [&stored] { return &stored; };
    f.farm->SetUpAllFarmMonsters();
    for (int x = 0; x < 3; ++x) f.Put("b7", 10 + 2 * x, 5)->SetUpTroughOnLoad(true);
    f.farm->DailyResetAllFarmObjects();
    std::string left;
    for (const game::Buildable* t : f.farm->Troughs()) left += t->hasFood ? '1' : '0';
    EXPECT_EQ(left, c.troughsLeft) << c.monsters;
    for (int i = 0; i < c.monsters && i < 2; ++i)
      EXPECT_EQ(static_cast<int>(stored[static_cast<size_t>(i)].Friendship()), c.friendship);
  }
}

// A load replaces what the farm holds (a second load in one run, the backup's, doubles
// nothing), and an entry that names no crop, breakable or build item is skipped with a
// warning while the rest load.
TEST(FarmLoad, ALoadReplacesAndABadEntryIsSkippedWithAWarning) {
  BuildFixture f;
  std::vector<std::string> warnings;
  f.h.engine().log().AddListener([&warnings](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Warning) warnings.push_back(e.message);
  });
  engine::GameObject& root = f.farm->gameObject();
  f.farm->cropParent = engine::Ref<engine::GameObject>(root.CreateChild("Crops"));
  f.farm->farmBreakables = engine::Ref<engine::GameObject>(root.CreateChild("Breakables"));
  for (int pass = 0; pass < 2; ++pass) {
    f.farm->LoadCrops("0!1!9!3!8,99!0!0!4!8,-1!0!0!5!8");
    f.farm->LoadFarmBreakables("B,0,1,1!B,99,2,2!F,0,3,3!B,7,4,4");
    f.farm->LoadFarmBuildables("b0,0,1,5!zz,0,2,5!b2,1,3,5");
  }
  EXPECT_EQ(f.farm->CropsRecord(), "0!1!3!3!8,-1!0!0!5!8");  // stage 9 clamps to ripe (3)
  EXPECT_EQ(f.farm->BreakablesRecord(), "B,0,1,1!B,7,4,4");
  EXPECT_EQ(f.farm->BuildablesRecord(), "b0,0,1,5!b2,1,3,5");
  ASSERT_EQ(warnings.size(), 8u);  // four bad entries, each load
  EXPECT_NE(warnings[0].find("Crops: entry \"99!0!0!4!8\" names no crop"), std::string::npos)
      << warnings[0];
}

}  // namespace
