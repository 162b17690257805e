/*
 * Checks the text record of which loadables are used on each map: GetLoadablesString writes it
 * from the scene, ApplyLoadables puts it back, and ResetLoadables clears the flags. The
 * parameterised cases compare the exact text, then flip the flags and load the text over them. The
 * fixture tests feed in empty, short, overlong and unexpected records and read the flags directly.
 */
#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "game/world/LoadablesRecord.h"

namespace {

using maptest::FlagLoadable;
using maptest::MapsFixture;

// Kinds per map: 1 used, 0 unused, -1 a child that is no loadable; no list: no parent.
struct RoundTrip {
  const char* name;
  std::vector<std::optional<std::vector<int>>> maps;
  // Each map's fields end with '!', except that a last map with a parent leaves it off. So {0,1},
  // none, {1,-1,0} gives "0,1!!1,,0", while {1,0}, none gives "1,0!!". A child that is no loadable
  // leaves an empty field, which keeps later children in their places.
  const char* text;
};

class LoadablesRoundTrip : public MapsFixture, public ::testing::WithParamInterface<RoundTrip> {
 protected:
  // The map count must match the case, because the closing '!' depends on which map is last.
  LoadablesRoundTrip() : MapsFixture(static_cast<int>(GetParam().maps.size())) {}
};

TEST_P(LoadablesRoundTrip, WritesTheSceneAndReadsBackByteForByte) {
  const RoundTrip& c = GetParam();
  std::vector<std::vector<FlagLoadable*>> made(c.maps.size());
  for (size_t m = 0; m < c.maps.size(); ++m)
    if (c.maps[m]) made[m] = Loadables(static_cast<int>(m), *c.maps[m]);
  EXPECT_EQ(maps->GetLoadablesString(), c.text);
  // Flip every loadable, then load the text back over them.
  for (auto& list : made)
    for (FlagLoadable* l : list)
      if (l) l->used = !l->used;
  // The flip above matters: without it, a load that did nothing would still give the expected
  // text.
  maps->ApplyLoadables(c.text);
  EXPECT_EQ(maps->GetLoadablesString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadablesRoundTrip,
    ::testing::Values(
        RoundTrip{"middle_map_without_loadables",
                  {std::vector<int>{0, 1}, std::nullopt, std::vector<int>{1, -1, 0}},
                  "0,1!!1,,0"},
        RoundTrip{
            "last_map_without_loadable_parent", {std::vector<int>{1, 0}, std::nullopt}, "1,0!!"},
        RoundTrip{"one_map_only_without_parent", {std::nullopt}, "!"},
        RoundTrip{"first_map_without_parent", {std::nullopt, std::vector<int>{1}}, "!1"},
        RoundTrip{"plain_children_only", {std::vector<int>{-1, -1}, std::vector<int>{0}}, ",!0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapsFixture, EmptyRecordLeavesSceneStates) {
  auto l = Loadables(0, {1, 0});
  maps->ApplyLoadables("");
  EXPECT_TRUE(l[0]->used);
  EXPECT_FALSE(l[1]->used);
}

TEST_F(MapsFixture, ShortRecordLeavesLaterMapsAndExtraEntriesAreIgnored) {
  auto first = Loadables(0, {0, 0});
  auto second = Loadables(1, {1});
  maps->ApplyLoadables("1");
  EXPECT_TRUE(first[0]->used);
  EXPECT_FALSE(first[1]->used) << "a missing field reads as unused";
  EXPECT_TRUE(second[0]->used) << "no entry: left as it is";
  // Seven entries for five maps: the last two have no map to go to.
  maps->ApplyLoadables("0!0!1!1!1!1!1");
  EXPECT_FALSE(first[0]->used);
  EXPECT_FALSE(second[0]->used);
}

// The save's load starts from here, so a second load keeps nothing of the first.
TEST_F(MapsFixture, ResetPutsEveryLoadableBackToUnused) {
  auto first = Loadables(0, {1, 0});
  auto second = Loadables(1, {1});
  maps->ResetLoadables();
  EXPECT_FALSE(first[0]->used);
  EXPECT_FALSE(first[1]->used);
  EXPECT_FALSE(second[0]->used);
}

TEST_F(MapsFixture, OnlyAOneMarksUsed) {
  auto l = Loadables(0, {0, 0, 0});
  maps->ApplyLoadables("1,2,x");
  EXPECT_TRUE(l[0]->used);
  EXPECT_FALSE(l[1]->used);
  EXPECT_FALSE(l[2]->used);
}

}  // namespace
