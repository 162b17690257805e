/*
 * Walks the road's maps in order and records for each stop which species have been on offer so
 * far, which trainers stand there and what level the road has reached. Load joins three sources:
 * the world file for map ids and file names, the encounter tables for wild species and levels, and
 * each map's objects for placed species and trainers. Species and path level carry over from stop
 * to stop, so neither ever shrinks along the road.
 */
#include "balance/StoryPath.h"

#include <algorithm>
#include <set>

#include "engine/data/DataNode.h"
#include "game/battle/EncounterLoader.h"
#include "game/zephlets/ZephletDatabase.h"

namespace balance {

namespace {

using game::MonEncounterRate;
using game::ZephletBase;

// The species a map places as objects: walking monsters and the starter traps.
std::vector<std::string> PlacedSpecies(const engine::DataNode& map,
                                       std::vector<std::string>& trainers) {
  // Gives two results in one pass: species names are returned, trainer ids are appended to the
  // caller's list. Repeated species stay in, since Offer drops them later.
  std::vector<std::string> out;
  const engine::DataNode layers = map["layers"];
  for (size_t l = 0; l < layers.Size(); ++l) {
    if (!layers[l].Has("objects")) continue;
    const engine::DataNode objects = layers[l]["objects"];
    for (size_t o = 0; o < objects.Size(); ++o) {
      const std::string type = objects[o].GetString("type", "");
      if (!objects[o].Has("properties")) continue;
      const engine::DataNode props = objects[o]["properties"];
      for (size_t p = 0; p < props.Size(); ++p) {
        const std::string key = props[p]["name"].AsString();
        if ((type == "MapMonster" || type == "FirstMonster") && key == "species")
          out.push_back(props[p]["value"].AsString());
        if (type == "Trainer" && key == "trainer") trainers.push_back(props[p]["value"].AsString());
      }
    }
  }
  return out;
}

// Skips null and species already listed, and keeps the order of first meeting. That order matters:
// seeded party draws and limited pair runs pick by position.
void Offer(PathStop& stop, const ZephletBase* s) {
  if (s && std::find(stop.offered.begin(), stop.offered.end(), s) == stop.offered.end())
    stop.offered.push_back(s);
}

void Meet(PathStop& stop, const MonEncounterRate& row) {
  Offer(stop, row.zephlet);
  const int lo = row.levelX, hi = row.HighestLevel();
  // A lowest level of 0 means none met yet; a plain minimum would stay at 0 forever. Rows of 3 to
  // 5 and then 2 to 4 give a range of 2 to 5.
  stop.lowestLevel = stop.lowestLevel == 0 ? lo : std::min(stop.lowestLevel, lo);
  stop.highestLevel = std::max(stop.highestLevel, hi);
}

void MeetAll(PathStop& stop, const game::MapEncounters& e) {
  for (const auto& row : e.wildNightMons) Meet(stop, row);
  for (const auto& g : e.grass)
    for (const auto& row : g.wildMons.rows) Meet(stop, row);
  for (const auto& w : e.water)
    for (const auto& row : w.wildWaterMons.rows) Meet(stop, row);
}

}  // namespace

// The order is that of the road, and what Load carries forward depends on it. Each name must match
// a map name in the world file, or Load throws.
const std::vector<std::string>& StoryPath::RoadNames() {
  static const std::vector<std::string> names{
      "Home", "Route", "Town", "ForestPath", "RangerPost", "NorthFields", "LakeShore", "Coast"};
  return names;
}

StoryPath StoryPath::Load(const std::string& contentDir, const game::ZephletDatabase& db) {
  const std::string worldFile = contentDir + "/maps/world.json";
  const engine::DataNode world = engine::DataNode::LoadFile(worldFile);
  const auto encounters = game::EncounterLoader::Load(contentDir + "/data/encounters.json", db);
  StoryPath path;
  std::vector<const ZephletBase*> offered;
  int pathLevel = 0;
  for (const std::string& name : RoadNames()) {
    PathStop stop;
    stop.name = name;
    std::string file;
    for (size_t m = 0; m < world["maps"].Size(); ++m)
      if (world["maps"][m]["name"].AsString() == name) {
        stop.map = world["maps"][m]["id"].AsInt();
        file = world["maps"][m]["file"].AsString();
      }
    if (file.empty()) throw engine::ContentError(worldFile + ": no map named " + name);
    // Starts from all earlier stops' species, so this stop's own are added behind them.
    stop.offered = offered;
    for (const auto& e : encounters)
      if (e.map == stop.map) MeetAll(stop, e);
    const engine::DataNode map = engine::DataNode::LoadFile(contentDir + "/maps/" + file);
    // Placed species join the offer but leave the levels alone, so the path level comes from
    // encounter rows only. The call also fills the stop's trainers.
    for (const std::string& s : PlacedSpecies(map, stop.trainers)) Offer(stop, db.FindSpecies(s));
    // The path level never falls: highest levels of 5, 9 and 7 give path levels 5, 9 and 9. A stop
    // without encounters keeps the level before it.
    pathLevel = std::max(pathLevel, stop.highestLevel);
    stop.pathLevel = pathLevel;
    // Must be copied before the stop is moved into the path on the next line.
    offered = stop.offered;
    path.stops_.push_back(std::move(stop));
  }
  return path;
}

// Returns the first stop that lists the trainer, or null. The pointer leads into this path's own
// stops, so the path must outlive its use.
const PathStop* StoryPath::StopOfTrainer(const std::string& id) const {
  for (const PathStop& s : stops_)
    if (std::find(s.trainers.begin(), s.trainers.end(), id) != s.trainers.end()) return &s;
  return nullptr;
}

std::vector<int> StoryPath::Levels() const {
  // The set sorts the levels and drops repeats: stops at 0, 5, 9 and 9 give 5 and 9. Level 0 is
  // left out, as no encounter has set a level by then.
  std::set<int> levels;
  for (const PathStop& s : stops_)
    if (s.pathLevel > 0) levels.insert(s.pathLevel);
  return {levels.begin(), levels.end()};
}

}  // namespace balance
