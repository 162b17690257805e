/*
 * Reads the farm's data file into templates and answers lookups on them. Load goes through the
 * file section by section; small readers check the keys, ids and limits of each entry and turn
 * item codes and species names into pointers. A bad value is reported through Fail on the node
 * that holds it. An entry's id equals its position, which lets the lookups by id index straight
 * into the vectors. The pointers lead into the databases passed in, so those must outlive the
 * result.
 */
#include "game/farm/FarmData.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/data/DataNode.h"
#include "game/core/EnumNames.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/SeedItem.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// Frames drawn for each crop: "<sprite>_0" (just sown) .. "<sprite>_4" (ripe).
constexpr int kStageFrames = 5;
constexpr int kMaxDays = 28;
constexpr int kMaxHits = 99;
constexpr int kMaxToolLevel = 3;
constexpr int kMaxDrop = 99;
constexpr int kMaxOdds = 100000;
constexpr int kMaxWildLevel = 100;

// These values are the side numbers used by Buildable::GetNeighbors, so the two must stay in step.
enum class FacingDirection4 { Up = 0, Down = 1, Left = 2, Right = 3 };

constexpr std::array<std::string_view, 5> kBreakableTypeNames{"Rock", "Tree", "Grass", "Stump",
                                                              "Bush"};

template <typename E, size_t N>
E ReadNamed(const engine::DataNode& n, const std::array<std::string_view, N>& names) {
  auto v = ParseEnumName<E>(names, n.AsString());
  // Fail must not return, because the next line reads the optional, which is empty in this case.
  if (!v) n.Fail("unknown value '" + n.AsString() + "'");
  return *v;
}

const ItemBase& ReadItem(const engine::DataNode& n, const ItemDatabase& items) {
  const ItemBase* item = items.GetItemType(n.AsString());
  if (!item) n.Fail("no item with code '" + n.AsString() + "'");
  return *item;
}

// The id repeats the position on purpose: inserting or moving an entry without renumbering is
// caught here instead of quietly shifting what ids such as "stump" point to.
void CheckId(const engine::DataNode& n, size_t index) {
  if (n["id"].AsInt(0) != static_cast<int>(index))
    n["id"].Fail("must equal the entry's position " + std::to_string(index));
}

FarmPlant ReadPlant(const engine::DataNode& n, size_t index, const ItemDatabase& items) {
  n.ExpectKeys({"id", "name", "seed", "crop", "growingDays", "yield", "seedDays", "sprite"});
  CheckId(n, index);
  FarmPlant p;
  p.plantID = static_cast<int>(index);
  p.plantName = n["name"].AsString();
  p.seed = &ReadItem(n["seed"], items);
  if (p.seed->itemType != ItemType::Seed) n["seed"].Fail("is not a seed");
  const auto* seed = dynamic_cast<const SeedItem*>(p.seed);
  // The link is written on both sides, in the seed item and in the crop, and the two must name the
  // same plant.
  if (seed && seed->plantType != p.plantName)
    n["seed"].Fail("grows '" + seed->plantType + "', not '" + p.plantName + "'");
  p.itemToDrop = &ReadItem(n["crop"], items);
  p.growingDays = n["growingDays"].AsInt(1, kMaxDays);
  p.dropsPerHarvest = n["yield"].AsInt(1, kMaxDrop);
  // Limited by the growing days just read, so growingDays has to be read first.
  p.seedDays = n["seedDays"].AsInt(0, p.growingDays);
  p.sprite = n["sprite"].AsString();
  return p;
}

ItemToGive ReadDrop(const engine::DataNode& n, const ItemDatabase& items) {
  n.ExpectKeys({"item", "min", "max"});
  ItemToGive d;
  d.item = &ReadItem(n["item"], items);
  d.minimum = n["min"].AsInt(0, kMaxDrop);
  // The minimum serves as the lower limit of the maximum, so a range cannot be upside down. A
  // minimum of 0 allows a draw that gives nothing.
  d.maximum = n["max"].AsInt(d.minimum, kMaxDrop);
  return d;
}

BreakableTemplate ReadBreakable(const engine::DataNode& n, size_t index,
                                const ItemDatabase& items) {
  n.ExpectKeys(
      {"id", "name", "type", "sprite", "crown", "stump", "hits", "tool", "toolLevel", "drops"});
  CheckId(n, index);
  BreakableTemplate b;
  b.id = static_cast<int>(index);
  b.name = n["name"].AsString();
  b.type = ReadNamed<BreakableType>(n["type"], kBreakableTypeNames);
  b.sprite = n["sprite"].AsString();
  b.crown = n.GetString("crown", "");
  // Without a "stump" key this is -1, meaning it turns into nothing. The limit of 1000 is only
  // rough; CheckStumps tests the number against the real list.
  b.idToChange = n.GetInt("stump", -1, -1, 1000);
  b.hitsToBreak = n["hits"].AsInt(1, kMaxHits);
  b.toolNeeded = ReadNamed<ToolType>(n["tool"], kToolTypeNames);
  b.toolLevelNeeded = n["toolLevel"].AsInt(0, kMaxToolLevel);
  const engine::DataNode drops = n["drops"];
  for (size_t i = 0; i < drops.Size(); ++i) b.itemsToGive.push_back(ReadDrop(drops[i], items));
  if (!b.crown.empty() && b.idToChange < 0) n.Fail("a tree with a crown names its stump");
  return b;
}

constexpr std::array<std::string_view, 3> kForageTypeNames{"Pickup", "Bush", "Tree"};

ForageBattle ReadForageBattle(const engine::DataNode& n, const ZephletDatabase* db) {
  n.ExpectKeys({"species", "oneIn", "minLevel", "maxLevel"});
  ForageBattle b;
  b.oneIn = n["oneIn"].AsInt(1, kMaxOdds);
  b.minLevel = n["minLevel"].AsInt(1, kMaxWildLevel);
  b.maxLevel = n["maxLevel"].AsInt(b.minLevel, kMaxWildLevel);
  const std::string name = n["species"].AsString();
  // Without a species database the name is still read but not looked up or checked.
  if (db) {
    b.species = db->FindSpecies(name);
    if (!b.species) n["species"].Fail("no species named '" + name + "'");
  }
  return b;
}

ForageTemplate ReadForage(const engine::DataNode& n, size_t index, const ItemDatabase& items,
                          const ZephletDatabase* species) {
  n.ExpectKeys(
      {"id", "name", "type", "item", "amount", "chanceToReset", "sprite", "picked", "battle"});
  CheckId(n, index);
  ForageTemplate f;
  f.id = static_cast<int>(index);
  f.name = n["name"].AsString();
  f.type = ReadNamed<ForageType>(n["type"], kForageTypeNames);
  f.item = &ReadItem(n["item"], items);
  f.amount = n["amount"].AsInt(1, kMaxDrop);
  f.chanceToReset = n["chanceToReset"].AsInt(0, 100);
  f.sprite = n["sprite"].AsString();
  // Without a picture of its own, the picked state looks the same as the full one.
  f.pickedSprite = n.GetString("picked", f.sprite);
  if (n.Has("battle")) {
    if (f.type != ForageType::Pickup) n["battle"].Fail("only a pick-up starts a battle");
    f.battle = ReadForageBattle(n["battle"], species);
  }
  return f;
}

constexpr std::array<std::string_view, 6> kBuildCategoryNames{"None", "Deco",  "Fence",
                                                              "Gate", "Chest", "Path"};
// In the order of FacingDirection4, so "Up" becomes 0 and "Right" 3.
constexpr std::array<std::string_view, 4> kSideNames{"Up", "Down", "Left", "Right"};

RuleObject ReadRule(const engine::DataNode& n) {
  n.ExpectKeys({"sides", "sprite", "open"});
  RuleObject r;
  const engine::DataNode sides = n["sides"];
  for (size_t i = 0; i < sides.Size(); ++i)
    r.rules.push_back(static_cast<int>(ReadNamed<FacingDirection4>(sides[i], kSideNames)));
  // Neighbours are reported in ascending order and compared for equality, so the file's order must
  // not matter: "Right", "Up" becomes {0, 3}. An empty list is the rule for a piece that stands
  // alone.
  std::sort(r.rules.begin(), r.rules.end());
  r.sprite = n["sprite"].AsString();
  // Only gates show the open picture; without one, opening leaves the picture unchanged.
  r.openSprite = n.GetString("open", r.sprite);
  return r;
}

BuildableTemplate ReadBuildable(const engine::DataNode& n, size_t index) {
  n.ExpectKeys({"id", "name", "category", "ground", "sprite", "rules"});
  CheckId(n, index);
  BuildableTemplate b;
  b.id = static_cast<int>(index);
  b.name = n["name"].AsString();
  b.category = ReadNamed<BuildCategory>(n["category"], kBuildCategoryNames);
  b.ground = n["ground"].AsBool();
  b.sprite = n["sprite"].AsString();
  const engine::DataNode rules = n["rules"];
  // The file's order is kept, and it decides which of two equal rules is used.
  for (size_t i = 0; i < rules.Size(); ++i) b.ruleObjects.push_back(ReadRule(rules[i]));
  return b;
}

// A felled tree turns into a stump that must exist and be one.
void CheckStumps(const engine::DataNode& list, const std::vector<BreakableTemplate>& all) {
  for (const BreakableTemplate& b : all) {
    if (b.idToChange < 0) continue;
    // The range test comes first, so the index after it is valid.
    if (b.idToChange >= static_cast<int>(all.size()) ||
        all[static_cast<size_t>(b.idToChange)].type != BreakableType::Stump)
      list[static_cast<size_t>(b.id)]["stump"].Fail("names no stump template");
  }
}

}  // namespace

// Spreads the growing days over the frames, rounding down. With 6 days, stage 3 gives 3 * 4 / 6 =
// frame 2, stage 5 gives frame 3, and only stage 6 reaches the ripe frame 4. Stages outside the
// range are clamped, and a plant with no growing days is shown ripe.
std::string FarmPlant::StageSprite(int stage) const {
  const int s = std::clamp(stage, 0, growingDays);
  const int frame = growingDays > 0 ? s * (kStageFrames - 1) / growingDays : kStageFrames - 1;
  return sprite + "_" + std::to_string(frame);
}

FarmData FarmData::Load(const std::string& path, const ItemDatabase& items,
                        const ZephletDatabase* species) {
  const engine::DataNode root = engine::DataNode::LoadFile(path);
  root.ExpectKeys({"crops", "breakables", "forage", "buildables", "troughFeed"});
  FarmData d;
  const engine::DataNode crops = root["crops"];
  for (size_t i = 0; i < crops.Size(); ++i) d.plants.push_back(ReadPlant(crops[i], i, items));
  const engine::DataNode breakables = root["breakables"];
  for (size_t i = 0; i < breakables.Size(); ++i)
    d.breakables.push_back(ReadBreakable(breakables[i], i, items));
  // Waits until all breakables are read, since a tree may name a stump that comes later in the
  // file.
  CheckStumps(breakables, d.breakables);
  const engine::DataNode forage = root["forage"];
  for (size_t i = 0; i < forage.Size(); ++i)
    d.forage.push_back(ReadForage(forage[i], i, items, species));
  const engine::DataNode pieces = root["buildables"];
  for (size_t i = 0; i < pieces.Size(); ++i) d.buildables.push_back(ReadBuildable(pieces[i], i));
  d.troughFeed = &ReadItem(root["troughFeed"], items);
  return d;
}

// Compares addresses, not codes, so the seed must come from the same ItemDatabase the data was
// loaded with. Null means that no crop grows from it.
const FarmPlant* FarmData::PlantForSeed(const ItemBase& seed) const {
  for (const FarmPlant& p : plants)
    if (p.seed == &seed) return &p;
  return nullptr;
}

// An id outside the list, such as -1, gives null. The pointer leads into the vector and holds only
// while that is unchanged.
const FarmPlant* FarmData::Plant(int id) const {
  if (id < 0 || id >= static_cast<int>(plants.size())) return nullptr;
  return &plants[static_cast<size_t>(id)];
}

const BreakableTemplate* FarmData::Breakable(int id) const {
  if (id < 0 || id >= static_cast<int>(breakables.size())) return nullptr;
  return &breakables[static_cast<size_t>(id)];
}

// The name must match exactly, and the first entry bearing it wins. Null tells the caller that the
// build item has no template.
const BuildableTemplate* FarmData::BuildableNamed(std::string_view name) const {
  for (const BuildableTemplate& b : buildables)
    if (b.name == name) return &b;
  return nullptr;
}

// Callers must be ready for null here too, since an id is checked only against the size of the
// list.
const ForageTemplate* FarmData::Forage(int id) const {
  if (id < 0 || id >= static_cast<int>(forage.size())) return nullptr;
  return &forage[static_cast<size_t>(id)];
}

}  // namespace game
