/*
 * Holds the shipped content to the story's goals, then shows that the check notices when a goal is
 * missed. The content is read once into facts that both tests share. The first test expects no
 * problems from them. The second copies the facts for each case, spoils one aspect of the copy and
 * looks for the line the check gives for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ContentGoals.h"
#include "balance/StoryPath.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

using contentgoals::ContentFacts;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

class ContentGoals : public ::testing::Test {
 protected:
  // The statics load the content on the first call and keep it for both tests. The reference is
  // const, so a test that changes facts must copy them first.
  static const ContentFacts& Shipped() {
    static const game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
    static const ContentFacts facts =
        contentgoals::ReadFacts(db, balance::StoryPath::Load(ZEPH_CONTENT_DIR, db));
    return facts;
  }
  // The name must be one of the road's stops. The reference points into f itself, so writing
  // through it changes those facts.
  static contentgoals::StopFacts& Stop(ContentFacts& f, const std::string& name) {
    return *std::find_if(f.road.begin(), f.road.end(), [&](auto& s) { return s.name == name; });
  }
};

TEST_F(ContentGoals, TheShippedWorldMeetsThem) {
  const auto problems = contentgoals::CheckGoals(Shipped(), contentgoals::StoryGoals());
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each case breaks one fact of the shipped world; the check names it.
TEST_F(ContentGoals, EachShortfallIsNamed) {
  struct Case {
    const char* what;
    std::function<void(ContentFacts&)> breakIt;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"too few species", [](ContentFacts& f) { f.species.resize(38); }, "species: 38 of 40"},
      {"a type left out",
       [](ContentFacts& f) {
         // Replacing the type instead of erasing the species leaves the species count as it was.
         for (auto& s : f.species)
           std::replace(s.types.begin(), s.types.end(), std::string("Poison"),
                        std::string("Normal"));
       },
       "type Poison: no species"},
      {"no evolutions",
       [](ContentFacts& f) {
         for (auto& s : f.species) s.levelEvolution = false;
       },
       "level evolutions: 0 of 10"},
      {"a species without moves", [](ContentFacts& f) { f.species[3].learnable = 0; },
       "species " + Shipped().species[3].name + ": learns no move"},
      {"too few moves", [](ContentFacts& f) { f.moves.resize(88); }, "moves: 88 of 90"},
      {"a type short of moves",
       [](ContentFacts& f) { std::erase_if(f.moves, [](auto& m) { return m.type == "Metal"; }); },
       "type Metal: 0 of 4 moves"},
      {"a move nobody learns", [](ContentFacts& f) { f.moves[5].learners = 0; },
       "move " + Shipped().moves[5].name + ": no species learns it"},
      {"the lake easier than the fields",
       [](ContentFacts& f) {
         // Setting both levels makes the order wrong whatever ships: 7 at the lake is below 8 in
         // the fields.
         Stop(f, "LakeShore").lowest = 7;
         Stop(f, "NorthFields").lowest = 8;
       },
       "map 8 (LakeShore): encounter levels below map 4's (NorthFields)"},
      {"the coast out of its band", [](ContentFacts& f) { Stop(f, "Coast").highest = 20; },
       "map 12 (Coast): levels 10-20, not within 10-15"},
      {"a road map with no wild monsters",
       [](ContentFacts& f) { Stop(f, "ForestPath").lowest = Stop(f, "ForestPath").highest = 0; },
       "map 7 (ForestPath): no wild Zephlets"},
  };
  for (const Case& c : cases) {
    ContentFacts f = Shipped();
    c.breakIt(f);
    const auto problems = contentgoals::CheckGoals(f, contentgoals::StoryGoals());
    // One break can cause several problems, so the expected line may stand anywhere in the list,
    // but it must match whole.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << c.what << ": expected \"" << c.expected << "\" among\n"
        << Joined(problems);
  }
}

}  // namespace
