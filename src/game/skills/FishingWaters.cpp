/*
 * Reads the three fish lists from one data file, resolving each name to an item of the database.
 * The results are plain pointers to those items, so the database has to outlive them.
 */
#include "game/skills/FishingWaters.h"

#include "engine/data/DataNode.h"
#include "game/items/FishItem.h"
#include "game/items/ItemDatabase.h"

namespace game {

namespace {

std::vector<const FishItem*> ReadList(const engine::DataNode& root, const char* key,
                                      const ItemDatabase& items) {
  const engine::DataNode list = root[key];
  if (!list.IsArray() || list.Size() == 0) list.Fail("needs at least one fish");
  std::vector<const FishItem*> fish;
  for (size_t i = 0; i < list.Size(); ++i) {
    const std::string name = list[i].AsString();
    // The cast yields null both for an unknown name and for an item that is not a fish, so one
    // check covers both. File order and repeated names are kept.
    const auto* f = dynamic_cast<const FishItem*>(items.FindByName(name));
    if (!f) list[i].Fail("\"" + name + "\" is not a fish of the item list");
    fish.push_back(f);
  }
  return fish;
}

}  // namespace

FishingWaters FishingWaters::Load(const std::string& file, const ItemDatabase& items) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"pond", "river", "ocean"});
  FishingWaters w;
  w.pond = ReadList(root, "pond", items);
  w.river = ReadList(root, "river", items);
  w.ocean = ReadList(root, "ocean", items);
  return w;
}

}  // namespace game
