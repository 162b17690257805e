/*
 * Checks evolution lines, the items they call for and the skill trees of the shipped content. Each
 * test gets its own species and item databases, the items being loaded with the moves of the
 * species database. A species' place in its line comes from GuideIndex, which looks for the same
 * object, not the same name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/items/EvolutionItem.h"
#include "game/items/ItemDatabase.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

using game::EvolveType;
using game::ZephletBase;

class EvolutionContent : public testing::Test {
 protected:
  // The body runs once both members are built, so the moves are loaded before the items ask for
  // them.
  EvolutionContent() { items.Load(ZEPH_CONTENT_DIR "/data/items.json", db.Moves()); }

  static int GuideIndex(const ZephletBase& line, const ZephletBase* s) {
    auto it = std::find(line.evoGuide.begin(), line.evoGuide.end(), s);
    return it == line.evoGuide.end() ? -1 : static_cast<int>(it - line.evoGuide.begin());
  }

  game::ZephletDatabase db = game::ZephletDatabase::Load(std::string(ZEPH_CONTENT_DIR));
  game::ItemDatabase items;
};

// Each step of a line comes later in its guide, and a level step after a level step needs
// a higher level, or the second would follow at once in the same check.
TEST_F(EvolutionContent, LinesRunForwardWithRisingLevels) {
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const ZephletBase& s = *db.Species(i);
    EXPECT_GE(GuideIndex(s, &s), 0) << s.monName << " is missing from its own line";
    for (const auto& evo : s.evolutions) {
      ASSERT_NE(evo.evolvesInto, nullptr) << s.monName;
      // A target missing from the guide has index -1, which is never above the species' own place,
      // so it fails here as well.
      EXPECT_GT(GuideIndex(s, evo.evolvesInto), GuideIndex(s, &s)) << s.monName;
      if (evo.evolveType != EvolveType::Level) continue;
      for (const auto& next : evo.evolvesInto->evolutions) {
        if (next.evolveType == EvolveType::Level) {
          // Strictly higher: 16 then 17 passes, 16 then 16 fails.
          EXPECT_GT(next.requiredLevel, evo.requiredLevel) << evo.evolvesInto->monName;
        }
      }
    }
  }
}

TEST_F(EvolutionContent, ItemEvolutionsNameEvolutionItems) {
  int itemEvolutions = 0;
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const ZephletBase& s = *db.Species(i);
    for (const auto& evo : s.evolutions) {
      if (evo.requiredItem.empty()) continue;
      ++itemEvolutions;
      const game::ItemBase* item = items.FindByName(evo.requiredItem);
      // The cast gives null both for a null item and for an item of another kind, so either one
      // fails.
      EXPECT_NE(dynamic_cast<const game::EvolutionItem*>(item), nullptr)
          << s.monName << " names \"" << evo.requiredItem << "\", which is no evolution item";
    }
  }
  // Keeps the test from passing on content without any item evolution.
  EXPECT_GE(itemEvolutions, 1);
}

TEST_F(EvolutionContent, EveryElementHasATreeAndEverySpeciesItsThree) {
  std::set<game::ZephletType> treeTypes;
  for (int k = 0; k < db.SkillTreeCount(); ++k) {
    treeTypes.insert(db.Tree(k)->treeType);
    EXPECT_FALSE(db.Tree(k)->nodes.empty()) << db.Tree(k)->name;
  }
  // Starts at 1, so the type with value 0 needs no tree.
  for (int t = 1; t < game::ZephletTypeCount; ++t) {
    EXPECT_TRUE(treeTypes.count(static_cast<game::ZephletType>(t)))
        << "no tree of " << game::ZephletTypeName(static_cast<game::ZephletType>(t));
  }
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    EXPECT_GE(db.Species(i)->skillTrees.size(), size_t{ZephletBase::MasteryCount})
        << db.Species(i)->monName;
  }
}

}  // namespace
