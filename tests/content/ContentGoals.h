#pragma once

#include <string>
#include <vector>

namespace balance {
class StoryPath;
}
namespace game {
class ZephletDatabase;
}

namespace contentgoals {

// How much a world worth a few hours holds, and the wild levels each road map keeps to.
struct Band {
  std::string map;
  int lowest = 0;
  int highest = 0;
};
struct Goals {
  int species = 40;
  int levelEvolutions = 10;
  int moves = 90;
  int movesPerType = 4;
  std::vector<Band> bands;
};
Goals StoryGoals();

// The content as the goals see it, so a test can break one fact at a time.
struct SpeciesFacts {
  std::string name;
  std::vector<std::string> types;
  int learnable = 0;
  bool levelEvolution = false;
};
struct MoveFacts {
  std::string name;
  std::string type;
  int learners = 0;  // species that learn it by level or by item
};
struct StopFacts {
  int map = 0;
  std::string name;
  int lowest = 0;  // 0: no wild monsters
  int highest = 0;
};
struct ContentFacts {
  std::vector<SpeciesFacts> species;
  std::vector<MoveFacts> moves;  // without the fallback move
  std::vector<StopFacts> road;
};
ContentFacts ReadFacts(const game::ZephletDatabase& db, const balance::StoryPath& path);

// Each goal not met, named: "species: 38 of 40", "type Poison: no species", "map 8
// (LakeShore): encounter levels below map 4's (NorthFields)".
std::vector<std::string> CheckGoals(const ContentFacts& facts, const Goals& goals);

}  // namespace contentgoals
