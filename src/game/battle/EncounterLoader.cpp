/*
 * Turns the encounter data file into one MapEncounters per map entry, with nested readers for
 * rows, grass patches and waters. Unknown keys are rejected before an entry's values are read, and
 * a bad value throws a ContentError whose path leads to the entry. A failure ends the whole load,
 * so the caller gets either the full list or none of it. Grass and water tables leave here with
 * their draw ranges computed, while night rows get neither a weight total check nor ranges.
 */
#include "game/battle/EncounterLoader.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/data/DataNode.h"
#include "game/zephlets/ZephletBase.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// Both the sum a table's weights must reach and the largest weight a single row may have.
constexpr int kWeightTotal = 100;

// Without this a misspelt optional key would be ignored and its default used: a wrongly written
// canFishHere would leave fishing allowed.
void OnlyKeys(const engine::DataNode& node, const std::string& where,
              std::initializer_list<std::string_view> allowed) {
  for (const std::string& key : node.Keys()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      throw engine::ContentError(where + ": unknown key \"" + key + "\"");
  }
}

MonEncounterRate ReadRow(const engine::DataNode& row, const std::string& where,
                         const ZephletDatabase& db) {
  OnlyKeys(row, where, {"species", "levelRange", "chancePercentage"});
  MonEncounterRate r;
  const std::string name = row.GetString("species", "");
  // The row keeps a bare pointer to the species and does not own it.
  r.zephlet = db.FindSpecies(name);
  if (!r.zephlet) throw engine::ContentError(where + ": unknown species \"" + name + "\"");
  const engine::DataNode range = row["levelRange"];
  if (range.Size() != 2) throw engine::ContentError(where + ": levelRange needs [low, high]");
  r.levelX = range[0].AsInt();
  r.levelY = range[1].AsInt();
  // Only the upper end may be 0, which means exactly the lower level: [5, 0] is level 5 and [5, 8]
  // is 5 to 8.
  if (r.levelX < 1 || r.levelX > MaxLevel || r.levelY < 0 || r.levelY > MaxLevel)
    throw engine::ContentError(where + ": levelRange outside 1.." + std::to_string(MaxLevel));
  // The 0 has to be let through first, or [5, 0] would count as reversed.
  if (r.levelY != 0 && r.levelY < r.levelX)
    throw engine::ContentError(where + ": levelRange has its ends reversed");
  // A missing weight reads as 0 and passes here. In a grass or water table it then shows up in the
  // total, but night rows are not totalled and may leave it out.
  r.chancePercentage = row.GetInt("chancePercentage", 0);
  if (r.chancePercentage < 0 || r.chancePercentage > kWeightTotal)
    throw engine::ContentError(where + ": chancePercentage outside 0..100");
  return r;
}

// The index becomes part of the path, so an error in the third row of a patch names wildMons[2].
std::vector<MonEncounterRate> ReadRows(const engine::DataNode& rows, const std::string& where,
                                       const ZephletDatabase& db) {
  std::vector<MonEncounterRate> out;
  for (size_t i = 0; i < rows.Size(); ++i)
    out.push_back(ReadRow(rows[i], where + "[" + std::to_string(i) + "]", db));
  return out;
}

// The sum must match exactly: 60 + 30 is refused just as 60 + 50 is. The key only names the table
// in the message.
void CheckWeights(const EncounterTable& table, const std::string& where, const char* key) {
  int total = 0;
  for (const MonEncounterRate& r : table.rows) total += r.chancePercentage;
  if (total != kWeightTotal)
    throw engine::ContentError(where + ": " + key + " weights add up to " + std::to_string(total) +
                               ", not 100");
}

void ReadArea(const engine::DataNode& node, const std::string& where, int& x0, int& y0, int& x1,
              int& y1) {
  const engine::DataNode area = node["area"];
  if (area.Size() != 4) throw engine::ContentError(where + ": area needs [x0, y0, x1, y1]");
  x0 = area[0].AsInt();
  y0 = area[1].AsInt();
  x1 = area[2].AsInt();
  y1 = area[3].AsInt();
  // Both corners belong to the area, so [3, 4, 3, 4] is a valid single cell, while [3, 4, 2, 4] is
  // refused.
  if (x1 < x0 || y1 < y0) throw engine::ContentError(where + ": area is empty");
}

// The position in the list is the returned code, so River gives 1. The order must stay in step
// with the codes noted at WaterArea::fishAreaType. A missing key counts as Pond.
int ReadFishAreaType(const engine::DataNode& node, const std::string& where) {
  static const char* const names[] = {"Pond", "River", "Ocean"};
  const std::string name = node.GetString("fishAreaType", "Pond");
  for (int i = 0; i < 3; ++i)
    if (name == names[i]) return i;
  throw engine::ContentError(where + ": fishAreaType \"" + name + "\" is not Pond, River or Ocean");
}

// An empty table is allowed: a water to fish in where no battles start.
WaterArea ReadWater(const engine::DataNode& node, const std::string& where,
                    const ZephletDatabase& db) {
  OnlyKeys(node, where,
           {"name", "area", "fishAreaType", "canFishHere", "canSwimHere", "wildWaterMons"});
  WaterArea w;
  w.name = node.GetString("name", "");
  ReadArea(node, where, w.x0, w.y0, w.x1, w.y1);
  w.fishAreaType = ReadFishAreaType(node, where);
  w.canFishHere = node.GetBool("canFishHere", true);
  w.canSwimHere = node.GetBool("canSwimHere", true);
  w.wildWaterMons.rows = ReadRows(node["wildWaterMons"], where + ".wildWaterMons", db);
  // An empty table has a total of 0 and would fail the check, so it is left out of it.
  if (!w.wildWaterMons.rows.empty()) CheckWeights(w.wildWaterMons, where, "wildWaterMons");
  w.wildWaterMons.ComputeRanges();
  return w;
}

// Unlike a water, a patch must have at least one row.
GrassPatch ReadPatch(const engine::DataNode& node, const std::string& where,
                     const ZephletDatabase& db) {
  OnlyKeys(node, where, {"name", "area", "wildMons"});
  GrassPatch p;
  p.name = node.GetString("name", "");
  const engine::DataNode area = node["area"];
  if (area.Size() != 4) throw engine::ContentError(where + ": area needs [x0, y0, x1, y1]");
  p.x0 = area[0].AsInt();
  p.y0 = area[1].AsInt();
  p.x1 = area[2].AsInt();
  p.y1 = area[3].AsInt();
  if (p.x1 < p.x0 || p.y1 < p.y0) throw engine::ContentError(where + ": area is empty");
  p.wildMons.rows = ReadRows(node["wildMons"], where + ".wildMons", db);
  // Tested before the total, so that the message speaks of an empty list and not of weights adding
  // up to 0.
  if (p.wildMons.rows.empty()) throw engine::ContentError(where + ": wildMons is empty");
  int total = 0;
  for (const MonEncounterRate& r : p.wildMons.rows) total += r.chancePercentage;
  if (total != kWeightTotal)
    throw engine::ContentError(where + ": wildMons weights add up to " + std::to_string(total) +
                               ", not 100");
  p.wildMons.ComputeRanges();
  return p;
}

}  // namespace

// Entries are returned in file order, and two entries with the same map id stay separate.
std::vector<MapEncounters> EncounterLoader::Load(const std::string& file,
                                                 const ZephletDatabase& db) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  OnlyKeys(root, file, {"maps"});
  const engine::DataNode maps = root["maps"];
  std::vector<MapEncounters> out;
  for (size_t m = 0; m < maps.Size(); ++m) {
    const std::string where = file + ": maps[" + std::to_string(m) + "]";
    const engine::DataNode node = maps[m];
    OnlyKeys(node, where, {"map", "wildNightMons", "grass", "water"});
    MapEncounters e;
    // The default of -1 makes a missing id fail the same test as a negative one, while 0 is a
    // valid id.
    e.map = node.GetInt("map", -1);
    if (e.map < 0) throw engine::ContentError(where + ": map needs an id");
    e.wildNightMons = ReadRows(node["wildNightMons"], where + ".wildNightMons", db);
    const engine::DataNode grass = node["grass"];
    for (size_t g = 0; g < grass.Size(); ++g)
      e.grass.push_back(ReadPatch(grass[g], where + ".grass[" + std::to_string(g) + "]", db));
    const engine::DataNode water = node["water"];
    for (size_t w = 0; w < water.Size(); ++w)
      e.water.push_back(ReadWater(water[w], where + ".water[" + std::to_string(w) + "]", db));
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace game
