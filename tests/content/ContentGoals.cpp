/*
 * Boils the loaded database and the story path down to plain names and counts, then compares them
 * with the goals and returns one text per shortfall. ReadFacts does all the reading of game types,
 * and CheckGoals works only on the facts and goals it is given. The two sides meet through text:
 * elements are matched by the name ZephletTypeName gives, and bands by the name of a stop on the
 * road.
 */
#include "ContentGoals.h"

#include <algorithm>
#include <map>

#include "balance/StoryPath.h"
#include "game/zephlets/MoveBase.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletType.h"

namespace contentgoals {

namespace {

std::string Of(int have, int want) {
  return std::to_string(have) + " of " + std::to_string(want);
}

std::string StopName(const StopFacts& s) {
  return "map " + std::to_string(s.map) + " (" + s.name + ")";
}

// Starts at 1 to leave out the enum's zero value. The spelling comes from the same function
// ReadFacts uses, which is what lets the checks compare types as strings.
std::vector<std::string> TypeNames() {
  std::vector<std::string> out;
  for (int t = 1; t < game::ZephletTypeCount; ++t)
    out.emplace_back(game::ZephletTypeName(static_cast<game::ZephletType>(t)));
  return out;
}

void CheckSpecies(const ContentFacts& f, const Goals& g, std::vector<std::string>& out) {
  const int count = static_cast<int>(f.species.size());
  if (count < g.species) out.push_back("species: " + Of(count, g.species));
  // Counts species that evolve by level, not whole lines: a line of three stages that evolves by
  // level twice adds two.
  const int lines = static_cast<int>(
      std::count_if(f.species.begin(), f.species.end(), [](auto& s) { return s.levelEvolution; }));
  if (lines < g.levelEvolutions) out.push_back("level evolutions: " + Of(lines, g.levelEvolutions));
  for (const std::string& type : TypeNames()) {
    const bool any = std::any_of(f.species.begin(), f.species.end(), [&](auto& s) {
      return std::find(s.types.begin(), s.types.end(), type) != s.types.end();
    });
    if (!any) out.push_back("type " + type + ": no species");
  }
  // ReadFacts fills learnable from the level-up moves alone, so a species taught only by items is
  // reported here.
  for (const auto& s : f.species)
    if (s.learnable == 0) out.push_back("species " + s.name + ": learns no move");
}

void CheckMoves(const ContentFacts& f, const Goals& g, std::vector<std::string>& out) {
  const int count = static_cast<int>(f.moves.size());
  if (count < g.moves) out.push_back("moves: " + Of(count, g.moves));
  for (const std::string& type : TypeNames()) {
    // With a goal of 4 and three moves found, the line reads "type X: 3 of 4 moves"; a type with
    // no move gives "0 of 4".
    const int n = static_cast<int>(
        std::count_if(f.moves.begin(), f.moves.end(), [&](auto& m) { return m.type == type; }));
    if (n < g.movesPerType) out.push_back("type " + type + ": " + Of(n, g.movesPerType) + " moves");
  }
  for (const auto& m : f.moves)
    if (m.learners == 0) out.push_back("move " + m.name + ": no species learns it");
}

void CheckRoad(const ContentFacts& f, const Goals& g, std::vector<std::string>& out) {
  // The last band's stop that had wild Zephlets. It points into f.road, which stays unchanged
  // during the call.
  const StopFacts* previous = nullptr;
  for (const Band& band : g.bands) {
    auto it =
        std::find_if(f.road.begin(), f.road.end(), [&](auto& s) { return s.name == band.map; });
    if (it == f.road.end()) {
      out.push_back("map " + band.map + ": not on the road");
      continue;
    }
    const StopFacts& s = *it;
    // Has to come before the range test, where a lowest level of 0 would be reported as out of
    // band. Skipping also leaves previous alone, so the next map is compared with the last one
    // that has levels.
    if (s.lowest == 0) {
      out.push_back(StopName(s) + ": no wild Zephlets");
      continue;
    }
    if (s.lowest < band.lowest || s.highest > band.highest)
      out.push_back(StopName(s) + ": levels " + std::to_string(s.lowest) + "-" +
                    std::to_string(s.highest) + ", not within " + std::to_string(band.lowest) +
                    "-" + std::to_string(band.highest));
    // Either end dropping is a problem, while equal levels pass: 4-8 after 4-8 is fine, 4-7 after
    // 4-8 is not.
    if (previous && (s.lowest < previous->lowest || s.highest < previous->highest))
      out.push_back(StopName(s) + ": encounter levels below map " + std::to_string(previous->map) +
                    "'s (" + previous->name + ")");
    // Set even when this stop missed its band, so the next comparison uses the levels found, not
    // those wanted.
    previous = &s;
  }
}

}  // namespace

Goals StoryGoals() {
  Goals g;
  // The order matters, because CheckRoad compares each map with the one before. The lows 2, 2, 4,
  // 4, 7, 10 and the highs 5, 5, 8, 8, 11, 15 never fall. The other goals keep their defaults.
  g.bands = {{"Home", 2, 5},        {"Route", 2, 5},      {"ForestPath", 4, 8},
             {"NorthFields", 4, 8}, {"LakeShore", 7, 11}, {"Coast", 10, 15}};
  return g;
}

ContentFacts ReadFacts(const game::ZephletDatabase& db, const balance::StoryPath& path) {
  ContentFacts f;
  std::map<const game::MoveBase*, int> learners;
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const game::ZephletBase& s = *db.Species(i);
    SpeciesFacts sf{s.monName, {}, static_cast<int>(s.learnableMoves.size()), false};
    for (auto t : {s.type1, s.type2})
      if (t != game::ZephletType::None) sf.types.emplace_back(game::ZephletTypeName(t));
    for (const auto& e : s.evolutions)
      if (e.evolveType == game::EvolveType::Level) sf.levelEvolution = true;
    // A species may know a move at several levels or by level and item both, yet must count as one
    // learner. Sorting puts equal pointers side by side, which unique needs: A, B and A become A,
    // A, B and then A, B.
    std::vector<const game::MoveBase*> known;
    for (const auto& l : s.learnableMoves) known.push_back(l.moveBase);
    known.insert(known.end(), s.learnableByItems.begin(), s.learnableByItems.end());
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    for (const auto* m : known) ++learners[m];
    f.species.push_back(std::move(sf));
  }
  // Runs after the species loop, when the learner counts are complete. Looking up a move nobody
  // learns creates its entry with 0, the value CheckMoves reports.
  const game::MoveDatabase& moves = db.Moves();
  for (int list = 0; list < game::MoveDatabase::ListCount; ++list)
    for (const auto& m : moves.List(list))
      if (m.get() != moves.FallbackMove())
        f.moves.push_back(
            {m->moveName, std::string(game::ZephletTypeName(m->type)), learners[m.get()]});
  for (const auto& stop : path.stops())
    f.road.push_back({stop.map, stop.name, stop.lowestLevel, stop.highestLevel});
  return f;
}

// An empty result means every goal is met. The checks do not stop at the first shortfall, and the
// lines come out as species, moves, then road.
std::vector<std::string> CheckGoals(const ContentFacts& facts, const Goals& goals) {
  std::vector<std::string> out;
  CheckSpecies(facts, goals, out);
  CheckMoves(facts, goals, out);
  CheckRoad(facts, goals, out);
  return out;
}

}  // namespace contentgoals
