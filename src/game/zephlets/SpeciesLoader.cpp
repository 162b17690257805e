/*
 * Builds the list of species from parsed content in two passes. The first creates one ZephletBase
 * per entry and fills its own fields, its moves and its skill trees; the second links evolutions
 * and guides to other species of the same list. Moves and trees are kept as plain pointers into
 * the database and tree list passed in, so both must outlive the species. Bad content is reported
 * by Fail on the node concerned, and the code relies on Fail not returning: the lines after it use
 * the value unchecked.
 */
#include "game/zephlets/SpeciesLoader.h"

#include "game/zephlets/ContentFields.h"

namespace game {

namespace {

// Bounds that keep later sums in range; the game's own level rules are the content check's.
constexpr int kMaxLevel = 1000;
constexpr int kMaxBaseStat = 255;

}  // namespace

// Fields read by GetString or GetInt are optional and take the default given; those read through
// n["..."] name no default here.
void SpeciesLoader::ReadFields(const engine::DataNode& n, ZephletBase& s) {
  // These are the keys of the whole entry, including the ones ReadMoves, ReadTrees and ReadLinks
  // read later, so a new key belongs here whichever method reads it.
  n.ExpectKeys({"id",         "name",           "description",      "bodyPlan",
                "palette",    "rarePalette",    "dropItem",         "types",
                "maxHP",      "attack",         "defense",          "spAttack",
                "spDefense",  "speed",          "expYield",         "growthRate",
                "catchRate",  "learnableMoves", "learnableByItems", "skillTrees",
                "evolutions", "evoGuide"});
  s.monName = n["name"].AsString();
  s.description = n.GetString("description", "");
  s.bodyPlan = n["bodyPlan"].AsString();
  s.palette = n["palette"].AsString();
  // Without a palette of its own a rare monster looks like a common one; palette must therefore be
  // read first.
  s.rarePalette = n.GetString("rarePalette", s.palette);
  s.monDropItem = n.GetString("dropItem", "");
  engine::DataNode types = n["types"];
  if (types.Size() < 1 || types.Size() > 2) types.Fail("a species has one or two types");
  s.type1 = ReadType(types[0]);
  s.type2 = types.Size() > 1 ? ReadType(types[1]) : ZephletType::None;
  if (s.type1 == ZephletType::None) types[0].Fail("the first type cannot be None");
  s.maxHP = n["maxHP"].AsInt(1, kMaxBaseStat);
  s.attack = n["attack"].AsInt(1, kMaxBaseStat);
  s.defense = n["defense"].AsInt(1, kMaxBaseStat);
  s.spAttack = n["spAttack"].AsInt(1, kMaxBaseStat);
  s.spDefense = n["spDefense"].AsInt(1, kMaxBaseStat);
  s.speed = n["speed"].AsInt(1, kMaxBaseStat);
  s.expYield = n.GetInt("expYield", 0, 0, 65535);
  // The names stand in the order of GrowthRate's values, because the index is cast straight to the
  // enum: "MediumSlow" is index 2, GrowthRate::MediumSlow.
  s.growthRate = static_cast<GrowthRate>(
      ReadEnumIndex(n["growthRate"], {"Fast", "Medium", "MediumSlow", "Slow"}, 1));
  s.catchRate = n.GetInt("catchRate", 255, 0, 255);
}

// List order is kept and matters: a new monster takes the first four moves its level allows.
void SpeciesLoader::ReadMoves(const engine::DataNode& n, const MoveDatabase& moves,
                              ZephletBase& s) {
  engine::DataNode learn = n["learnableMoves"];
  for (size_t i = 0; i < learn.Size(); ++i) {
    learn[i].ExpectKeys({"move", "level"});
    engine::DataNode m = learn[i]["move"];
    const MoveBase* move = moves.FindByName(m.AsString());
    if (!move) m.Fail("no move named '" + m.AsString() + "'");
    // Level 0 is accepted: such a move is open to every newborn, but no level-up offers it, since
    // monster levels start at 1.
    s.learnableMoves.push_back({move, learn[i]["level"].AsInt(0, kMaxLevel)});
  }
  engine::DataNode items = n["learnableByItems"];
  for (size_t i = 0; i < items.Size(); ++i) {
    const MoveBase* move = moves.FindByName(items[i].AsString());
    if (!move) items[i].Fail("no move named '" + items[i].AsString() + "'");
    s.learnableByItems.push_back(move);
  }
}

void SpeciesLoader::ReadTrees(const engine::DataNode& n,
                              const std::vector<std::unique_ptr<SkillTree>>& trees,
                              ZephletBase& s) {
  engine::DataNode list = n["skillTrees"];
  // Every mastery counter needs its tree: a missing one would index past the list.
  if (list.Size() < ZephletBase::MasteryCount) {
    list.Fail("has " + std::to_string(list.Size()) + " skill trees, needs " +
              std::to_string(ZephletBase::MasteryCount) + " (one per mastery counter)");
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    int id = list[i].AsInt();
    // Tree ids are positions in the list, so with 12 trees the ids 0 to 11 pass and 12 fails.
    if (id < 0 || id >= static_cast<int>(trees.size())) {
      list[i].Fail("no skill tree with id " + std::to_string(id));
    }
    // The position in this list, not the tree's id, ties a tree to its mastery counter, so the
    // order must not change.
    s.skillTrees.push_back(trees[id].get());
  }
}

// Checks against the species built so far, so it gives right answers only once the list is
// complete.
const ZephletBase* SpeciesLoader::SpeciesById(const engine::DataNode& n, const SpeciesList& all) {
  int id = n.AsInt();
  if (id < 0 || id >= static_cast<int>(all.size())) {
    n.Fail("no species with id " + std::to_string(id));
  }
  return all[id].get();
}

void SpeciesLoader::ReadLinks(const engine::DataNode& n, const SpeciesList& all, ZephletBase& s) {
  engine::DataNode evos = n["evolutions"];
  for (size_t i = 0; i < evos.Size(); ++i) {
    engine::DataNode e = evos[i];
    e.ExpectKeys({"evolvesInto", "evolveType", "requiredLevel", "requiredItem"});
    Evolution evo;
    evo.evolvesInto = SpeciesById(e["evolvesInto"], all);
    evo.evolveType = static_cast<EvolveType>(
        ReadEnumIndex(e["evolveType"], {"Level", "Item", "Friendship", "Ranching"}, 0));
    evo.requiredLevel = e.GetInt("requiredLevel", 0, 0, kMaxLevel);
    evo.requiredItem = e.GetString("requiredItem", "");
    if (evo.evolveType == EvolveType::Item && evo.requiredItem.empty()) {
      e.Fail("an item evolution needs a requiredItem");
    }
    // Level 0 would evolve every newborn at once.
    if (evo.evolveType == EvolveType::Level && evo.requiredLevel < 1) {
      e["requiredLevel"].Fail("a level evolution needs a requiredLevel of at least 1");
    }
    s.evolutions.push_back(evo);
  }
  engine::DataNode guide = n["evoGuide"];
  for (size_t i = 0; i < guide.Size(); ++i) s.evoGuide.push_back(SpeciesById(guide[i], all));
}

std::vector<std::unique_ptr<ZephletBase>> SpeciesLoader::Load(
    const engine::DataNode& root, const MoveDatabase& moves,
    const std::vector<std::unique_ptr<SkillTree>>& trees) {
  root.ExpectKeys({"species"});
  engine::DataNode list = root["species"];
  if (!list.IsArray()) list.Fail("expected a list of species");
  SpeciesList all;
  for (size_t i = 0; i < list.Size(); ++i) {
    CheckEntryId(list[i], i);
    auto s = std::make_unique<ZephletBase>();
    // The id equals the list position, which is what lets SpeciesById use an id as an index.
    s->monID = static_cast<int>(i);
    ReadFields(list[i], *s);
    ReadMoves(list[i], moves, *s);
    ReadTrees(list[i], trees, *s);
    // Each species lives in its own allocation, so pointers to it stay valid while the list grows
    // and when it is returned.
    all.push_back(std::move(s));
  }
  // Links may point forward, so they are resolved once every species exists.
  for (size_t i = 0; i < list.Size(); ++i) ReadLinks(list[i], all, *all[i]);
  return all;
}

}  // namespace game
