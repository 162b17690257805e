/*
 * Turns the parsed item content into typed item objects in two passes. Load walks the lists in
 * order, and for each entry ReadItem picks a class, lets that class's reader check the keys and
 * fill its own fields, then fills the fields shared by all items. A reference may point at an
 * entry that is not read yet, so the readers queue it in the Context and Resolve fills it in at
 * the end. Faults are raised through the node at hand, which ties the message to its place in the
 * content.
 */
#include "game/items/ItemLoader.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NumberText.h"
#include "game/items/BuildItem.h"
#include "game/items/EvolutionItem.h"
#include "game/items/FishItem.h"
#include "game/items/ItemDatabase.h"
#include "game/items/MiscItem.h"
#include "game/items/RecoveryItem.h"
#include "game/items/SeedItem.h"
#include "game/items/TmItem.h"
#include "game/items/ToolBase.h"
#include "game/items/ZephRingItem.h"
#include "game/zephlets/ContentFields.h"
#include "game/zephlets/MoveDatabase.h"

namespace game {

namespace {

using Keys = std::initializer_list<std::string_view>;

// CheckKeys adds these to the keys of the class, so a key that all classes share belongs here and
// not in a reader.
constexpr std::array<std::string_view, 10> kCommonKeys{"id",         "class",       "name", "asset",
                                                       "type",       "description", "icon", "price",
                                                       "isSellable", "craftable"};

// What an entry of each list is when it does not say.
constexpr std::array<std::string_view, ItemDatabase::ListCount> kListClass{
    "ToolBase",     "SeedItem",      "RecoveryItem", "MiscItem", "BuildItem",
    "RecoveryItem", "EvolutionItem", "MiscItem",     "MiscItem", "RecoveryItem",
    "FishItem",     "TmItem",        "MiscItem"};

// A reference to another item, resolved once every list is read.
struct Pending {
  // Where the code was written, kept so that a bad code can still fail at its own place after the
  // reading is over.
  engine::DataNode node;
  // Stores the found item in the object that asked for it. It holds a raw pointer to that object,
  // which stays valid because the object is on the heap and only its unique_ptr moves into the
  // list.
  std::function<void(const ItemBase&)> set;
};

// What the readers share during one Load: the moves, looked up at once, and the references,
// settled later.
struct Context {
  const MoveDatabase& moves;
  std::vector<Pending> refs;
};

// The keys every entry may have and those of its class.
void CheckKeys(const engine::DataNode& n, Keys own) {
  std::vector<std::string_view> known(kCommonKeys.begin(), kCommonKeys.end());
  known.insert(known.end(), own.begin(), own.end());
  n.ExpectKeys(known);
}

void CheckName(const engine::DataNode& n, const std::string& name) {
  if (name.empty()) n.Fail("an item needs a name");
  // Names reach saved records and messages; the record separators would split them.
  if (name.find_first_of(",.!%#*") != std::string::npos)
    n.Fail("name '" + name + "' holds a record separator");
}

// A missing type takes the default of the entry's class, but a type that is written and unknown is
// an error, so a misspelling cannot pass as the default.
ItemType ReadItemType(const engine::DataNode& n, ItemType fallback) {
  if (n.IsNull()) return fallback;
  auto t = ParseEnumName<ItemType>(kItemTypeNames, n.AsString());
  if (!t) n.Fail("unknown item type '" + n.AsString() + "'");
  return *t;
}

template <typename E, size_t N>
E ReadNamed(const engine::DataNode& n, const std::array<std::string_view, N>& names, E fallback) {
  if (n.IsNull()) return fallback;
  auto v = ParseEnumName<E>(names, n.AsString());
  if (!v) n.Fail("unknown value '" + n.AsString() + "'");
  return *v;
}

// Fails on the key's own node and not on the entry, so that the message can name the key.
int NonNegative(const engine::DataNode& n, std::string_view key, int fallback) {
  const int v = n.GetInt(key, fallback);
  if (v < 0) n[key].Fail("must not be negative");
  return v;
}

std::unique_ptr<ItemBase> ReadRecovery(const engine::DataNode& n, Context&) {
  CheckKeys(n, {"hpAmount", "restoreMaxHP", "ppAmount", "restoreMaxPP", "status",
                "recoverAllStatus", "revive", "maxRevive", "energyAmt"});
  auto r = std::make_unique<RecoveryItem>();
  r->hpAmount = NonNegative(n, "hpAmount", 0);
  r->restoreMaxHP = n.GetBool("restoreMaxHP", false);
  r->ppAmount = NonNegative(n, "ppAmount", 0);
  r->restoreMaxPP = n.GetBool("restoreMaxPP", false);
  r->status = ReadConditionID(n["status"]);
  r->recoverAllStatus = n.GetBool("recoverAllStatus", false);
  r->revive = n.GetBool("revive", false);
  r->maxRevive = n.GetBool("maxRevive", false);
  // May be negative, unlike hpAmount and ppAmount.
  r->energyAmt = n.GetInt("energyAmt", 0);
  return r;
}

std::unique_ptr<ItemBase> ReadRing(const engine::DataNode& n, Context&) {
  CheckKeys(n, {"catchRateModifier"});
  auto r = std::make_unique<ZephRingItem>();
  r->catchRateModifier = n.GetFloat("catchRateModifier", 1);
  // The default of 1 passes, so only a written value can fail here.
  if (r->catchRateModifier <= 0) n["catchRateModifier"].Fail("must be above 0");
  return r;
}

std::unique_ptr<ItemBase> ReadEvolution(const engine::DataNode& n, Context&) {
  // The empty list still matters: it limits the entry to the common keys.
  CheckKeys(n, {});
  return std::make_unique<EvolutionItem>();
}

std::unique_ptr<ItemBase> ReadSeed(const engine::DataNode& n, Context&) {
  CheckKeys(n, {"plantType"});
  auto s = std::make_unique<SeedItem>();
  s->plantType = n.GetString("plantType", "");
  return s;
}

std::unique_ptr<ItemBase> ReadFish(const engine::DataNode& n, Context& c) {
  CheckKeys(n, {"fishSize", "baits", "timeToCatch"});
  auto f = std::make_unique<FishItem>();
  f->fishSize = ReadNamed(n["fishSize"], kFishSizeNames, FishSize::small);
  // The index is cast straight to the enum, so these names must stay in the order of TimeOfDay; a
  // missing key gives index 0, "None".
  f->timeToCatch = static_cast<TimeOfDay>(
      ReadEnumIndex(n["timeToCatch"], {"None", "Day", "Dusk", "Night", "Dawn"}, 0));
  engine::DataNode baits = n["baits"];
  // The callback outlives f, which is moved out on return, so it captures the object's address
  // instead.
  FishItem* fish = f.get();
  for (size_t i = 0; i < baits.Size(); ++i) {
    c.refs.push_back({baits[i], [fish, node = baits[i]](const ItemBase& item) {
                        auto* bait = dynamic_cast<const MiscItem*>(&item);
                        // Both tests are needed. MiscItem is also the default class of plants,
                        // material and quest items, so the class alone does not make a bait.
                        if (!bait || item.itemType != ItemType::Bait) node.Fail("not a bait");
                        fish->baitToChatch.push_back(bait);
                      }});
  }
  return f;
}

std::unique_ptr<ItemBase> ReadMisc(const engine::DataNode& n, Context&) {
  CheckKeys(n, {"amount", "uniqueID"});
  auto m = std::make_unique<MiscItem>();
  m->amount = n.GetFloat("amount", 0);
  m->uniqueID = n.GetInt("uniqueID", 0);
  return m;
}

std::unique_ptr<ItemBase> ReadBuild(const engine::DataNode& n, Context& c) {
  CheckKeys(n, {"buildable", "energyNeeded", "lifeSkillExp", "canBuildInside", "itemsNeeded"});
  auto b = std::make_unique<BuildItem>();
  b->buildable = n.GetString("buildable", "");
  b->energyNeeded = NonNegative(n, "energyNeeded", 1);
  b->lifeSkillExp = NonNegative(n, "lifeSkillExp", 0);
  b->canBuildInside = n.GetBool("canBuildInside", false);
  engine::DataNode needs = n["itemsNeeded"];
  // Sized in full before any callback is queued, so that each callback can later write to its own
  // place by index. Until Resolve runs, the amounts are set but the item pointers are not.
  b->itemsNeeded.resize(needs.Size());
  for (size_t i = 0; i < needs.Size(); ++i) {
    engine::DataNode need = needs[i];
    need.ExpectKeys({"item", "amount"});
    const int amount = need["amount"].AsInt();
    if (amount < 1) need["amount"].Fail("must be at least 1");
    b->itemsNeeded[i].itemAmt = amount;
    BuildItem* build = b.get();
    c.refs.push_back(
        {need["item"], [build, i](const ItemBase& item) { build->itemsNeeded[i].item = &item; }});
  }
  return b;
}

std::unique_ptr<ItemBase> ReadTm(const engine::DataNode& n, Context& c) {
  CheckKeys(n, {"move", "isHM"});
  auto t = std::make_unique<TmItem>();
  const std::string move = n["move"].AsString();
  // Looked up at once and not queued, so the move database must be filled before the items are
  // loaded.
  t->move = c.moves.FindByName(move);
  if (!t->move) n["move"].Fail("no move named '" + move + "'");
  t->isHM = n.GetBool("isHM", false);
  return t;
}

std::unique_ptr<ItemBase> ReadTool(const engine::DataNode& n, Context&) {
  CheckKeys(n,
            {"toolType", "toolLevel", "proficiencyLevel", "toolExp", "toolUpImages", "swingImgs"});
  auto t = std::make_unique<ToolBase>();
  t->toolType = ReadNamed(n["toolType"], kToolTypeNames, ToolType::Axe);
  t->toolLevel = NonNegative(n, "toolLevel", 0);
  t->proficiencyLevel = NonNegative(n, "proficiencyLevel", 0);
  t->toolExp = NonNegative(n, "toolExp", 0);
  engine::DataNode images = n["toolUpImages"];
  for (size_t i = 0; i < images.Size(); ++i) t->toolUpImages.push_back(images[i].AsString());
  t->swingImgs = n.GetString("swingImgs", "");
  return t;
}

// Ties a class name in the content to its reader and to the item type used when the entry gives
// none. A new item class needs a row in the table below to be loadable.
struct ClassInfo {
  std::string_view name;
  ItemType type;
  std::unique_ptr<ItemBase> (*read)(const engine::DataNode&, Context&);
};

// The default type follows the class and not the list: a food entry with neither "class" nor
// "type" becomes a RecoveryItem of type Potion.
const ClassInfo kClasses[] = {
    {"RecoveryItem", ItemType::Potion, ReadRecovery}, {"ZephRingItem", ItemType::CIM, ReadRing},
    {"EvolutionItem", ItemType::EVO, ReadEvolution},  {"SeedItem", ItemType::Seed, ReadSeed},
    {"FishItem", ItemType::Fish, ReadFish},           {"MiscItem", ItemType::Misc, ReadMisc},
    {"BuildItem", ItemType::Build, ReadBuild},        {"TmItem", ItemType::TMs, ReadTm},
    {"ToolBase", ItemType::Tool, ReadTool},
};

// A written class wins over the list's default, so one list can mix classes: an entry in misc is a
// MiscItem unless it says, for example, "ZephRingItem".
const ClassInfo& ClassOf(const engine::DataNode& n, int list) {
  const std::string name = n.GetString("class", std::string(kListClass[static_cast<size_t>(list)]));
  for (const ClassInfo& c : kClasses) {
    if (c.name == name) return c;
  }
  // Fail does not return, so no value has to follow it.
  n["class"].Fail("unknown item class '" + name + "'");
}

std::unique_ptr<ItemBase> ReadItem(const engine::DataNode& n, int list, Context& c) {
  if (!n.IsObject()) n.Fail("an item entry must be an object");
  const ClassInfo& info = ClassOf(n, list);
  // The reader goes first because it creates the object and rejects unknown keys before the common
  // fields are read.
  std::unique_ptr<ItemBase> item = info.read(n, c);
  item->itemName = n["name"].AsString();
  CheckName(n["name"], item->itemName);
  item->assetName = n.GetString("asset", item->itemName);
  item->itemType = ReadItemType(n["type"], info.type);
  item->description = n.GetString("description", "");
  item->icon = n["icon"].AsString();
  item->price = NonNegative(n, "price", 0);
  item->isSellable = n.GetBool("isSellable", true);
  item->craftable = n.GetBool("craftable", false);
  return item;
}

// Finds items by list letter and position, as GetItemType does, but in the lists being filled,
// since the database numbers its items only after the load. The code "a2" stands for the third
// entry of material, which must exist.
void Resolve(Context& c, const ItemLoader::Lists& lists) {
  for (Pending& p : c.refs) {
    const std::string code = p.node.AsString();
    // An empty code gives -1, which also ends the test below before substr(1), a call that throws
    // on an empty view.
    const int list = code.empty() ? -1 : ItemDatabase::ListOfLetter(code[0]);
    int index = -1;
    // The order of the tests matters: the index must be known to be zero or more before the cast,
    // where -1 would turn into a huge number, and the list must be valid before it is used to pick
    // a vector.
    if (list < 0 || !engine::TryParseInt(std::string_view(code).substr(1), index) || index < 0 ||
        static_cast<size_t>(index) >= lists[static_cast<size_t>(list)].size())
      p.node.Fail("no item with code '" + code + "'");
    p.set(*lists[static_cast<size_t>(list)][static_cast<size_t>(index)]);
  }
}

}  // namespace

void ItemLoader::Load(const engine::DataNode& root, const MoveDatabase& moves, Lists& out) {
  root.ExpectKeys({"lists"});
  engine::DataNode lists = root["lists"];
  if (!lists.IsObject()) lists.Fail("expected the thirteen item lists");
  std::array<std::string_view, ItemDatabase::ListCount> listNames;
  for (int l = 0; l < ItemDatabase::ListCount; ++l)
    listNames[static_cast<size_t>(l)] = ItemDatabase::ListName(l);
  lists.ExpectKeys(listNames);
  Context c{moves, {}};
  for (int l = 0; l < ItemDatabase::ListCount; ++l) {
    engine::DataNode list = lists[ItemDatabase::ListName(l)];
    auto& items = out[static_cast<size_t>(l)];
    // Loading again replaces the items instead of adding to them.
    items.clear();
    for (size_t i = 0; i < list.Size(); ++i) {
      // The position becomes the number in the item's code, so an entry inserted in the middle is
      // caught here by the ids after it, before saved codes could come to mean other items.
      CheckEntryId(list[i], i);
      items.push_back(ReadItem(list[i], l, c));
    }
  }
  // Has to wait for the last list: a buildable in list 4 may need a material from list 8.
  Resolve(c, out);
}

}  // namespace game
