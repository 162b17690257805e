/*
 * Loads the species and the story path from the game's content and checks that the path grows from
 * stop to stop. Each stop is compared with the one before it, then trainers are looked up by id,
 * and last the list of levels is compared with the stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/StoryPath.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

// Compares species by name, so the list need not hold any particular object.
bool Offers(const balance::PathStop& stop, const char* species) {
  return std::any_of(stop.offered.begin(), stop.offered.end(),
                     [&](const game::ZephletBase* s) { return s->monName == species; });
}

// The road keeps what it offered, its path level never falls, the traps' species join at the
// Ranger Post and each trainer is found on the map that places it.
TEST(StoryPath, TheRoadGrowsAlongTheStory) {
  const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  const auto path = balance::StoryPath::Load(ZEPH_CONTENT_DIR, db);
  const auto& stops = path.stops();
  ASSERT_EQ(stops.size(), balance::StoryPath::RoadNames().size());
  // Comparing neighbours is enough: what stop 0 offers must be at stop 1, then at stop 2, and so
  // on to the end.
  for (size_t i = 1; i < stops.size(); ++i) {
    EXPECT_GE(stops[i].pathLevel, stops[i - 1].pathLevel) << stops[i].name;
    for (const auto* s : stops[i - 1].offered)
      EXPECT_TRUE(Offers(stops[i], s->monName.c_str())) << stops[i].name << " lost " << s->monName;
  }
  const auto post =
      std::find_if(stops.begin(), stops.end(), [](auto& s) { return s.name == "RangerPost"; });
  // Stops the test before `post` is dereferenced below.
  ASSERT_NE(post, stops.end());
  for (const char* starter : {"Tindle", "Drizzop", "Sproutle"})
    EXPECT_TRUE(Offers(*post, starter)) << starter;
  struct Placed {
    const char* trainer;
    const char* stop;
  };
  for (const Placed p :
       {Placed{"RouteWalkerOdie", "Route"}, Placed{"ForestRangerIvo", "ForestPath"},
        Placed{"LakeFisherMaren", "LakeShore"}}) {
    const balance::PathStop* s = path.StopOfTrainer(p.trainer);
    ASSERT_NE(s, nullptr) << p.trainer;
    EXPECT_EQ(s->name, p.stop) << p.trainer;
  }
  // An unknown trainer gives null, so callers have to check the result.
  EXPECT_EQ(path.StopOfTrainer("NobodyAtAll"), nullptr);
  const auto levels = path.Levels();
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
  EXPECT_EQ(levels.back(), stops.back().pathLevel);
}

}  // namespace
