#pragma once

#include <string>
#include <vector>

namespace game {
class ZephletBase;
class ZephletDatabase;
}  // namespace game

namespace balance {

// One map of the story's road as its content offers it.
struct PathStop {
  int map = 0;
  std::string name;
  // Wild levels of this map's grass, waters and nights; both 0 when it has none.
  int lowestLevel = 0;
  int highestLevel = 0;
  // The highest wild level met on the road up to here: the level a party trained on the way
  // has reached.
  int pathLevel = 0;
  // Every species the road offers up to here (wild, walking on the maps, in the traps), in
  // the order they are first met.
  std::vector<const game::ZephletBase*> offered;
  std::vector<std::string> trainers;  // ids of the trainers this map places
};

// The maps in the order the story walks them, read from the world, its maps and the
// encounter tables. A road map missing from the world is a content error naming it.
class StoryPath {
 public:
  static const std::vector<std::string>& RoadNames();
  static StoryPath Load(const std::string& contentDir, const game::ZephletDatabase& db);

  const std::vector<PathStop>& stops() const { return stops_; }
  // The stop whose map places the trainer; null when no road map does.
  const PathStop* StopOfTrainer(const std::string& id) const;
  // The road's path levels, each once, rising.
  std::vector<int> Levels() const;

 private:
  std::vector<PathStop> stops_;
};

}  // namespace balance
