/*
 * Measures the shipped content against a finished game: enough things to find, items that have an
 * effect, sound numbers that match the sound list, themes that play by day and night, and maps
 * with no unfinished parts. The data is read straight from the content folder. Most tests collect
 * their problems in a list and expect it to be empty at the end, so one run can show many at once,
 * while ASSERT guards steps that later ones depend on. The music test also runs a game core in a
 * harness, because playback has to be watched over time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MapFinish.h"
#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/tiles/TiledMapLoader.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/audio/SoundLists.h"
#include "game/core/DayCycle.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/farm/Buildable.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmPlot.h"
#include "game/items/BuildItem.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/RecoveryItem.h"
#include "game/items/ZephRingItem.h"
#include "game/quests/QuestBook.h"
#include "game/skills/FishingGame.h"
#include "game/skills/FishingWaters.h"
#include "game/trade/RecipeBook.h"
#include "game/ui/GameWindow.h"
#include "game/ui/OutputWindow.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace {

// Must stay above kGoalsMaps, which is built from it: objects at namespace scope are initialised
// in the order they are defined in a file.
const std::string kGoalsContent = ZEPH_CONTENT_DIR;
const std::string kGoalsMaps = kGoalsContent + "/maps";

// Each entry starts with a line break, so the list begins on its own line below the text
// GoogleTest prints.
std::string GoalLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class ItemGoals : public testing::Test {
 protected:
  // Loading items needs the moves, which are ready here because member initialisers run before the
  // constructor's body.
  ItemGoals() { items.Load(kGoalsContent + "/data/items.json", zephlets.Moves()); }

  // Declared before items so that it is destroyed after them, as items were loaded with its moves.
  game::ZephletDatabase zephlets = game::ZephletDatabase::Load(kGoalsContent);
  game::ItemDatabase items;
};

// A full game's measure of things to find, grow, catch and cook.
TEST_F(ItemGoals, ItemsCropsFishAndRecipesReachTheirCounts) {
  EXPECT_GE(items.ItemCount(), 130) << "items in data/items.json";
  const game::FarmData farm = game::FarmData::Load(kGoalsContent + "/data/farm.json", items);
  EXPECT_GE(farm.plants.size(), 8u) << "crops in data/farm.json";
  const game::FishingWaters waters =
      game::FishingWaters::Load(kGoalsContent + "/data/fishing.json", items);
  // Collects pointers to the shared item objects, so a fish found in both the pond and the river
  // counts once, not twice.
  std::set<const game::FishItem*> fish(waters.pond.begin(), waters.pond.end());
  fish.insert(waters.river.begin(), waters.river.end());
  fish.insert(waters.ocean.begin(), waters.ocean.end());
  EXPECT_GE(fish.size(), 12u) << "fish that some water of data/fishing.json holds";
  // A recipe book is a component, so it needs an engine and an object to live on. Nothing is
  // stepped here; the book is only loaded and counted.
  engine::Engine engine;
  auto& book = engine.CreateObject("Recipes").AddComponent<game::RecipeBook>();
  book.Load(kGoalsContent + "/data/recipes.json", items);
  EXPECT_GE(book.recipes.size(), 8u) << "recipes in data/recipes.json";
}

// Using an item does what it says: a food or tonic restores something, a card catches, a piece
// is one the farm can build, and a key item says it is one.
TEST_F(ItemGoals, EveryItemDoesSomethingOrSaysItIsKept) {
  const game::FarmData farm = game::FarmData::Load(kGoalsContent + "/data/farm.json", items);
  // Problems are gathered over all lists, each with its list and item name, rather than stopping
  // at the first idle item.
  std::vector<std::string> idle;
  for (int l = 0; l < game::ItemDatabase::ListCount; ++l) {
    for (const auto& item : items.Items(l)) {
      const std::string where =
          std::string(game::ItemDatabase::ListName(l)) + ": " + item->itemName;
      if (const auto* r = dynamic_cast<const game::RecoveryItem*>(item.get())) {
        // One effect is enough: a food with energyAmt above 0 passes with everything else at zero
        // or false. The status test counts an item that names any condition other than none.
        const bool acts = r->energyAmt > 0 || r->hpAmount > 0 || r->restoreMaxHP ||
                          r->ppAmount > 0 || r->restoreMaxPP || r->recoverAllStatus ||
                          r->status != game::ConditionID::none || r->revive || r->maxRevive;
        if (!acts) idle.push_back(where + " restores nothing");
      } else if (const auto* b = dynamic_cast<const game::BuildItem*>(item.get())) {
        // The two tests are independent, so a piece the farm does not know and that lists no
        // materials gives two lines.
        if (!farm.BuildableNamed(b->buildable)) idle.push_back(where + " builds no farm piece");
        if (b->itemsNeeded.empty()) idle.push_back(where + " needs no materials");
      } else if (const auto* c = dynamic_cast<const game::ZephRingItem*>(item.get())) {
        if (c->catchRateModifier <= 0) idle.push_back(where + " catches nothing");
      }
      // Stands outside the chain above, so it applies to a Quest item of any class. Items of other
      // classes and types pass without a check.
      if (item->itemType == game::ItemType::Quest && item->description.empty())
        idle.push_back(where + " does not say what it is for");
    }
  }
  EXPECT_TRUE(idle.empty()) << GoalLines(idle);
}

// The parts play sounds by their number in the sound list: each number is the clip it means.
TEST(ItemGoalsSounds, EachActionsNumberNamesItsClip) {
  const game::SoundLists lists = game::SoundLists::Load(kGoalsContent + "/data/sounds.json");
  struct Named {
    const char* action;
    int index;
    const char* clip;
  };
  // Ties each constant in the code to a position in sounds.json. Inserting a clip in the middle of
  // that list shifts the later numbers and makes their rows fail.
  const Named named[] = {
      {"the rooster", game::DayCycle::kRoosterSound, "rooster"},
      {"the lamps", game::DayCycle::kLampsOnSound, "lamps_on"},
      {"a menu", game::GameWindow::kMenuOpenedSound, "menu_open"},
      {"the watch opened", game::GameWindow::kWatchOpenedSound, "watch_open"},
      {"the watch closed", game::GameWindow::kWatchClosedSound, "watch_close"},
      {"watering", game::FarmPlot::kWaterSound, "watering"},
      {"planting", game::FarmPlot::kPlantSound, "plant_seed"},
      {"harvesting", game::FarmPlot::kHarvestSound, "harvest"},
      {"building", game::Buildable::kPlaceSound, "build_place"},
      {"a quest done", game::QuestBook::kDoneSound, "quest_done"},
      {"a notice", game::OutputWindow::kNoticeSound, "notice"},
      {"a cast", game::FishingGame::kCastSound, "fishing_cast"},
      {"a bite", game::FishingGame::kBiteSound, "fishing_bite"},
      {"a fish landed", game::FishingGame::kLandSound, "fishing_land"},
  };
  for (const Named& n : named) {
    // The range is checked before the index is used, since reading outside the vector is
    // undefined. A list of N clips accepts 0 to N - 1.
    ASSERT_GE(n.index, 0) << n.action;
    ASSERT_LT(static_cast<size_t>(n.index), lists.sounds.size()) << n.action;
    EXPECT_EQ(lists.sounds[static_cast<size_t>(n.index)], n.clip) << n.action;
  }
}

// Every map of the world and the battles: a day theme, a night layer, and both play.
TEST(ItemGoalsMusic, EveryAreaHasADayAndANightThemeThatPlay) {
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::AudioManager& am =
      game::CreateAudioManager(h.engine(), gc, kGoalsContent, &h.plainStore());  // checks the files
  // Done before the first theme is started, so the clip lengths are known when playback begins.
  h.audio().ReadClipLengths(kGoalsContent + "/audio");
  // Starts a clip and steps the game until the audio coroutine has ended, so that playback is
  // judged after the change of theme and not in the middle of it. Gives false if the coroutine
  // still runs at the limit of 200.
  auto settle = [&](const std::string& clip) {
    am.SetAudio(clip);
    return h.RunUntil([&am] { return !am.audioCo.IsRunning(); }, 200);
  };
  const engine::DataNode world = engine::DataNode::LoadFile(kGoalsMaps + "/world.json");
  std::vector<std::string> missing;
  // A set, so a theme shared by several maps is played through only once below.
  std::set<std::string> areas;
  for (size_t i = 0; i < world["maps"].Size(); ++i) {
    const std::string file = world["maps"][i]["file"].AsString();
    const std::string music =
        engine::TiledMapLoader::Load(kGoalsMaps + "/" + file).properties.GetString("music");
    // A map without music gets this one line; the night layer is looked up only for a theme that
    // has a name.
    if (music.empty()) missing.push_back(file + " names no music");
    if (!music.empty() && am.lists.NightLayerOf(music).empty())
      missing.push_back(file + ": " + music + " has no night layer");
    if (!music.empty()) areas.insert(music);
  }
  for (const std::string& music : areas) {
    // The hour is set before the theme starts, so the whole change of theme happens at noon.
    gc.clock.gameTime = {12, 0};
    ASSERT_TRUE(settle(music)) << music;
    if (!h.audio().IsClipPlaying(music)) missing.push_back(music + " does not play by day");
    const std::string& night = am.lists.NightLayerOf(music);
    // Already reported in the map loop above, so there is no night half to try.
    if (night.empty()) continue;
    gc.clock.gameTime = {23, 0};
    // The theme is still the current one from the day check. Playing another clip in between makes
    // the next call a real change of theme, this time at 23:00.
    ASSERT_TRUE(settle("music_title"));
    ASSERT_TRUE(settle(music));
    if (!h.audio().IsClipPlaying(night)) missing.push_back(night + " does not play at night");
  }
  // These two are tried by name, as the loop above covers only the themes that maps name. They
  // play at whatever hour that loop left, and no night layer is looked for.
  for (const char* battle : {"music_battle_wild", "music_battle_trainer"}) {
    ASSERT_TRUE(settle(battle)) << battle;
    if (!h.audio().IsClipPlaying(battle)) missing.push_back(std::string(battle) + " is silent");
  }
  EXPECT_TRUE(missing.empty()) << GoalLines(missing);
}

// Art on every cell, a crown on every tree and something to do, on every map of the world.
TEST(ItemGoalsMaps, EveryMapIsFinished) {
  const engine::DataNode encounters =
      engine::DataNode::LoadFile(kGoalsContent + "/data/encounters.json");
  // Ids of the maps with at least one grass or water entry. A map listed in encounters.json with
  // both lists empty is not included.
  std::set<int> zoned;
  for (size_t i = 0; i < encounters["maps"].Size(); ++i) {
    const engine::DataNode e = encounters["maps"][i];
    if (e["grass"].Size() > 0 || e["water"].Size() > 0) zoned.insert(e["map"].AsInt());
  }
  const engine::DataNode world = engine::DataNode::LoadFile(kGoalsMaps + "/world.json");
  // Also keeps an empty or cut-down world list from passing, since the loop below would then find
  // little or nothing to complain about.
  EXPECT_GE(world["maps"].Size(), 13u);
  std::vector<std::string> unfinished;
  for (size_t i = 0; i < world["maps"].Size(); ++i) {
    const engine::DataNode m = world["maps"][i];
    const engine::TiledMap map =
        engine::TiledMapLoader::Load(kGoalsMaps + "/" + m["file"].AsString());
    // The map is loaded by its file name but matched to its zones by id, so world.json and
    // encounters.json have to number the maps alike. The flag tells the check whether the map has
    // wild zones.
    for (std::string& part : contenttest::UnfinishedParts(map, zoned.count(m["id"].AsInt()) > 0))
      unfinished.push_back(std::move(part));
  }
  EXPECT_TRUE(unfinished.empty()) << GoalLines(unfinished);
}

}  // namespace
