/*
 * Runs the content checker over the shipped data, over a valid fixture set and over folders that
 * each break one rule, then tests the shipped database directly for what the game needs from it. A
 * broken folder overrides only the files it contains and the rest fall back to valid/, so a
 * reported problem can be tied to a known file and entry. The parameterised test searches the
 * problem texts for fixed strings, so its table has to follow the checker's wording. The
 * ShippedZephlets tests bypass the checker and count over the loaded species and moves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ContentCheckZephlets.h"
#include "game/zephlets/ConditionsDB.h"

namespace {

namespace fs = std::filesystem;
using game::ZephletDatabase;

// Used as the failure message: one problem per line, and an empty string for an empty list.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

// A fixture folder holds only the file it breaks; the others come from valid/.
ZephletDatabase::Files FixtureFiles(const std::string& name) {
  const std::string base = ZEPH_TEST_DATA_DIR "/zephlets/";
  // The choice is made per file by what exists on disk. A misnamed file in a broken folder is
  // therefore passed over for the valid one, and the case then fails because no problem is
  // reported.
  auto pick = [&](const char* file) {
    std::string broken = base + name + "/" + file;
    return fs::exists(broken) ? broken : base + "valid/" + file;
  };
  // Filled by position, so the order must match the members of Files: species, moves, skill trees.
  return {pick("species.json"), pick("moves.json"), pick("skilltrees.json")};
}

}  // namespace

TEST(ZephletContent, ShippedContentPasses) {
  auto problems = contentcheck::CheckZephlets(ZephletDatabase::DefaultFiles(ZEPH_CONTENT_DIR));
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST(ZephletContent, ValidFixturePasses) {
  // Baseline for the broken cases: as long as this set reports nothing, a problem from a broken
  // folder comes from the file that folder overrides.
  auto problems = contentcheck::CheckZephlets(FixtureFiles("valid"));
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

struct BrokenFixture {
  const char* folder;
  // Both file and entry are plain substrings of the expected problem. The entry is usually a path
  // with a zero-based index, so species[2] is the third species in the file.
  const char* file;
  const char* entry;
};

class BrokenContent : public testing::TestWithParam<BrokenFixture> {};

TEST_P(BrokenContent, RejectedNamingFileAndEntry) {
  const BrokenFixture& c = GetParam();
  auto problems = contentcheck::CheckZephlets(FixtureFiles(c.folder));
  ASSERT_FALSE(problems.empty()) << c.folder;
  bool named = false;
  for (auto& p : problems) {
    // One problem must contain both strings; the file in one line and the entry in another do not
    // count. Further problems beside the expected one are allowed.
    named = named || (p.find(c.file) != std::string::npos && p.find(c.entry) != std::string::npos);
  }
  EXPECT_TRUE(named) << c.folder << " gave:\n" << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenContent,
    testing::Values(
        BrokenFixture{"no_lowest_level_move", "species.json", "species[2] (Puddlet)"},
        BrokenFixture{"too_few_skill_trees", "species.json", "species[1].skillTrees"},
        BrokenFixture{"move_in_wrong_list", "moves.json", "moveLists.water[1].type"},
        BrokenFixture{"duplicate_species_id", "species.json", "species[2].id"},
        BrokenFixture{"duplicate_move_id", "moves.json", "moveLists.normal[1].id"},
        BrokenFixture{"separator_in_species_name", "species.json", "species[2] (Pud.dlet)"},
        BrokenFixture{"percent_in_species_name", "species.json", "species[0] (Ember%ling)"},
        BrokenFixture{"separator_in_move_name", "moves.json", "moveLists.fire[1] (Hot, Hotter)"},
        BrokenFixture{"evolution_into_missing_species", "species.json",
                      "species[1].evolutions[0].evolvesInto"},
        BrokenFixture{"level_above_cap", "species.json", "species[1] (Emberlord)"},
        BrokenFixture{"evolution_level_above_cap", "species.json", "species[0] (Emberling)"},
        BrokenFixture{"evolution_level_zero", "species.json",
                      "species[0].evolutions[0].requiredLevel"},
        BrokenFixture{"duplicate_species_name", "species.json", "species[2] (emberling)"},
        BrokenFixture{"misspelt_optional_key", "species.json",
                      "species[0]: unknown key \"dropItm\" (did you mean \"dropItem\"?)"},
        BrokenFixture{"number_beyond_double", "moves.json", "not valid JSON"},
        BrokenFixture{"stat_beyond_int", "species.json", "species[0].maxHP"}),
    [](const testing::TestParamInfo<BrokenFixture>& info) {
      // The folder doubles as the test's name, so it must be unique in the table and use only
      // letters, digits and underscores.
      return std::string(info.param.folder);
    });

// What the shipped set must offer the rest of the game.
class ShippedZephlets : public testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test loads its own database.
  ZephletDatabase db = ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
};

TEST_F(ShippedZephlets, SpeciesCoverEveryElementAndLineShape) {
  EXPECT_GE(db.SpeciesCount(), 30);
  std::set<game::ZephletType> types;
  int threeStageLines = 0, twoStageLines = 0, singles = 0;
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *db.Species(i);
    types.insert(s.type1);
    if (s.type2 != game::ZephletType::None) types.insert(s.type2);
    // A line A, B, C is counted once, when the loop reaches A, because only A is the first entry
    // of its own guide. A species with an empty guide adds to no line count, though its elements
    // were already noted above.
    if (s.evoGuide.empty() || s.evoGuide[0] != &s) continue;  // count each line at its base
    if (s.evoGuide.size() == 3) ++threeStageLines;
    if (s.evoGuide.size() == 2) ++twoStageLines;
    // A guide of one entry is not enough: a species that still lists an evolution is not a single.
    if (s.evoGuide.size() == 1 && s.evolutions.empty()) ++singles;
  }
  // The set holds distinct elements from either slot, so one that appears only as a second type
  // still counts towards the twelve.
  EXPECT_EQ(types.size(), 12u);
  EXPECT_GE(threeStageLines, 3);
  EXPECT_GE(twoStageLines, 3);
  EXPECT_GE(singles, 2);
}

TEST_F(ShippedZephlets, EvolutionLinesAgreeWithEvolutions) {
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *db.Species(i);
    for (const auto& evo : s.evolutions) {
      bool listed = false;
      for (auto* g : s.evoGuide) listed = listed || g == evo.evolvesInto;
      EXPECT_TRUE(listed) << s.monName << " evolves outside its line";
      // Compares the two guides entry by entry, so both stages must list the same species in the
      // same order.
      EXPECT_EQ(evo.evolvesInto->evoGuide, s.evoGuide) << s.monName;
    }
  }
}

TEST_F(ShippedZephlets, MovesCoverTheBattleNeeds) {
  const game::MoveDatabase& moves = db.Moves();
  EXPECT_GE(moves.Count(), 60);
  std::set<game::ConditionID> weathers;
  bool accuracy = false, evasion = false, status = false;
  for (int l = 0; l < 12; ++l) {
    // Reset for each list, since every element needs an attack of its own. The flags and weathers
    // declared outside the loop gather over all lists, so one move anywhere satisfies them.
    bool attack = false;
    for (const auto& m : moves.List(l)) {
      // A move outside the Status category with zero power does not count as an attack.
      attack = attack || (m->category != game::MoveCategory::Status && m->power > 0);
      status = status || (m->effects.status != game::ConditionID::none);
      if (m->effects.weather != game::ConditionID::none) weathers.insert(m->effects.weather);
      for (const auto& b : m->effects.boosts) {
        accuracy = accuracy || b.stat == game::Stat::Accuracy;
        evasion = evasion || b.stat == game::Stat::Evasion;
      }
    }
    EXPECT_TRUE(attack) << "no attack in " << game::MoveDatabase::ListName(l);
  }
  EXPECT_EQ(weathers.size(), 4u);
  EXPECT_TRUE(accuracy);
  EXPECT_TRUE(evasion);
  EXPECT_TRUE(status);
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_NE(moves.FallbackMove(), nullptr);
  EXPECT_TRUE(moves.FallbackMove()->alwaysHits);
}

TEST_F(ShippedZephlets, EverySpeciesHasATreeOfItsFirstElement) {
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *db.Species(i);
    // Guards the [0] below: a species without trees ends the test here instead of reading past the
    // end.
    ASSERT_FALSE(s.skillTrees.empty());
    EXPECT_EQ(s.skillTrees[0]->treeType, s.type1) << s.monName;
  }
}
