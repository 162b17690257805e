/*
 * Drives map switching through ChangeMap and checks which maps end up shown, how repeated and
 * invalid ids are refused, and what a switch sets off: audio, lighting, tutorials and the
 * map-changed hook. The tests plug lambdas into the hooks to count or record calls, then compare
 * them with ShownMapIds, currMapID and the per-map counters. The tutorial and the first opening of
 * a saved game are coroutines, so those tests step the harness before reading the outcome.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MapTestSupport.h"
#include "engine/render/RenderWorld.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "game/core/GameCore.h"
#include "game/world/MapLoader.h"
#include "game/world/PlayerController.h"

namespace {

using maptest::MapsFixture;

// Stays suspended until the flag turns true. Only the pointer is kept, so the caller's flag has to
// outlive the coroutine; the predicate itself lives in the coroutine frame.
engine::Co WaitForFlag(bool* flag) {
  auto raised = [flag] { return *flag; };
  co_await engine::WaitUntil(raised);
}

TEST_F(MapsFixture, SwitchShowsExactlyTheNewMapAndItsNeighboursWithoutHidingAKeptOne) {
  Neighbours(2, {1, 3});
  Neighbours(3, {2, 4});
  ASSERT_TRUE(maps->ChangeMap(2));
  EXPECT_EQ(maps->ShownMapIds(), (std::vector<int>{1, 2, 3}));
  // Taken after the first switch, which may hide maps itself. Maps 2 and 3 belong to both shown
  // sets, so hiding everything and showing the new set again would end with the right maps but
  // raise these counts.
  const int map2Hidden = counters[2]->hidden;
  const int map3Hidden = counters[3]->hidden;
  ASSERT_TRUE(maps->ChangeMap(3));
  EXPECT_EQ(maps->ShownMapIds(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(counters[2]->hidden, map2Hidden) << "a neighbour that stays is never hidden";
  EXPECT_EQ(counters[3]->hidden, map3Hidden);
  EXPECT_EQ(maps->currMapID, 3);
  EXPECT_EQ(maps->currMapArea.Get(), &Map(3));
}

TEST_F(MapsFixture, FirstSwitchHidesEveryOtherMap) {
  Neighbours(0, {1});
  maps->ChangeMap(0);
  EXPECT_EQ(maps->ShownMapIds(), (std::vector<int>{0, 1}));
}

TEST_F(MapsFixture, SwitchToTheCurrentMapIsLoggedAndIgnored) {
  int music = 0;
  maps->setAudio = [&](std::string_view) { ++music; };
  maps->ChangeMap(1);
  EXPECT_FALSE(maps->ChangeMap(1));
  // Still the one call from the first switch: the refused one never reaches the audio hook.
  EXPECT_EQ(music, 1);
}

TEST_F(MapsFixture, TwoMapLoadersForTheSameMapSwitchOnce) {
  int switches = 0;
  maps->onMapChanged = [&](game::MapArea&) { ++switches; };
  maps->ChangeMap(0);
  auto& a = Map(0).gameObject().CreateChild("LoaderA").AddComponent<game::MapLoader>();
  auto& b = Map(0).gameObject().CreateChild("LoaderB").AddComponent<game::MapLoader>();
  a.areaToLoad = engine::Ref<game::MapArea>(Map(2));
  b.areaToLoad = engine::Ref<game::MapArea>(Map(2));
  auto& player = h.engine().CreateObject("Player").AddComponent<game::PlayerController>();
  a.OnPlayerTriggered(player);
  // Map 2 is already current when the second loader fires, so its request must not count as
  // another switch.
  b.OnPlayerTriggered(player);
  EXPECT_EQ(maps->currMapID, 2);
  EXPECT_EQ(switches, 2);  // map 0, then map 2 once
}

class BadMapId : public MapsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BadMapId, IsAnErrorThatChangesNothing) {
  std::string windowText;
  maps->showErrorWindow = [&](std::string t) { windowText = t; };
  // Starts from a valid map, so that "nothing changed" means map 1 is still current and shown.
  maps->ChangeMap(1);
  const auto errorsBefore = h.errors().size();
  EXPECT_FALSE(maps->ChangeMap(GetParam()));
  EXPECT_EQ(maps->currMapID, 1);
  EXPECT_EQ(maps->ShownMapIds(), (std::vector<int>{1}));
  ASSERT_EQ(h.errors().size(), errorsBefore + 1);
  EXPECT_NE(h.errors().back().find(std::to_string(GetParam())), std::string::npos);
  EXPECT_FALSE(windowText.empty());
}

// The fixture's maps are 0 to 4, so 5 is the first id past the end; the negative ids lie below the
// range.
INSTANTIATE_TEST_SUITE_P(Ids, BadMapId, ::testing::Values(5, 99, -1, -7));

TEST_F(MapsFixture, TutorialStartsOnceWhileItsCutsceneSwitchesMaps) {
  tutorialKey = 0;
  int starts = 0;
  bool done = false;
  // This lambda is a plain function that returns a coroutine, so starts goes up when the hook is
  // called, not when the coroutine first runs.
  maps->tutorials = [&]() -> engine::Co {
    ++starts;
    return WaitForFlag(&done);
  };
  maps->ChangeMap(0);
  maps->ChangeMap(1);  // the tutorial's cutscene walks the player onto another map
  h.Step();
  maps->ChangeMap(2);
  EXPECT_EQ(starts, 1);
  done = true;
  // The waiting tutorial needs frames to notice the flag and finish; until then a switch must not
  // start another.
  h.Step(2);
  EXPECT_FALSE(maps->TutorialRunning());
  maps->ChangeMap(3);  // the key still says 0: a later switch may start it again
  EXPECT_EQ(starts, 2);
}

TEST_F(MapsFixture, MapWithoutLightingShowsFullLightAtMidnight) {
  // The clock stays at midnight for both switches, so the rise to exactly 1 comes from the map's
  // own setting.
  game::SetUpNewGameCore(gc, game::GameTime{0, 0});
  Map(0).doesUseLighting = true;
  Map(1).doesUseLighting = false;
  maps->ChangeMap(0);
  EXPECT_LT(h.engine().render().globalLightIntensity, 1.f);
  maps->ChangeMap(1);
  EXPECT_EQ(h.engine().render().globalLightIntensity, 1.f);
}

TEST_F(MapsFixture, StarterDataNumbersMapsByTheirPlace) {
  Map(3).mapID = 42;
  maps->SetMapsStarterData();
  for (int m = 0; m < 5; ++m) EXPECT_EQ(Map(m).mapID, m);
}

TEST_F(MapsFixture, NewDayResetsForageEverywhereButTheCurrentMap) {
  auto here = Loadables(1, {0});
  auto there = Loadables(2, {0, 0});
  // Both are marked as forage, so only standing on map 1 spares the first one.
  here[0]->forage = there[0]->forage = true;  // there[1] is a pickup: never reset
  maps->ChangeMap(1);
  maps->ResetAllLoadablesNewDay();
  EXPECT_EQ(here[0]->resets, 0);
  EXPECT_EQ(there[0]->resets, 1);
  EXPECT_EQ(there[1]->resets, 0);
}

// The first opening of a saved game goes to the saved map ("CurrMap"), places the player from
// "PlayerPos" and shows the controls the saved tutorial step ("Tutorial") has reached.
TEST_F(MapsFixture, FirstOpeningGoesToTheSavedMapAndTutorialStep) {
  std::string placedAt;
  bool topButton = false;
  gc.hooks.saveLoad.getInt = [](const std::string& key) {
    if (key == "CurrMap") return 3;
    if (key == "Tutorial") return 2;
    return 0;
  };
  gc.hooks.saveLoad.getString = [](const std::string& key) {
    return key == "PlayerPos" ? std::string("12.5,7.5") : std::string();
  };
  gc.hooks.world.setPlayerPos = [&](std::string pos) { placedAt = pos; };
  gc.hooks.gameWindow.showTopButton = [&](bool on) { topButton = on; };
  // The hooks are set before this because the coroutine reads the saved values through them as it
  // runs.
  h.engine().scheduler().Start(maps->SetMapFirstTime());
  h.Step(2);
  EXPECT_EQ(maps->currMapID, 3);
  EXPECT_EQ(placedAt, "12.5,7.5");
  EXPECT_TRUE(topButton);
}

}  // namespace
