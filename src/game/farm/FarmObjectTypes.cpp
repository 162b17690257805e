/*
 * Tells the engine's templates how to build the farm's hand-placed map objects and sets up the
 * farm they depend on. DeclareFarmObjectTypes names each type with its keys; InstallFarmMapObjects
 * loads the farm data and registers a maker under the same type and keys. The makers run later,
 * once for each object built, and share Body for the parts that all three types have.
 */
#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/EnumNames.h"
#include "game/core/PartContext.h"
#include "game/farm/CuttableTree.h"
#include "game/farm/FarmManager.h"
#include "game/farm/FarmSetup.h"
#include "game/farm/ForageHelper.h"
#include "game/farm/ForageObject.h"
#include "game/items/ItemDatabase.h"
#include "game/world/GameLayers.h"

namespace game {

namespace {

constexpr float kMapObjectSize = 0.8f;
constexpr const char* kCuttableSprite = "tree_spring";

// Declare and Register use the same lists, so a new key has to be added here once. Each list
// admits saveIndex, though no maker below reads it.
const engine::Templates::Keys kForageKeys = {"forage", "saveIndex"};
const engine::Templates::Keys kHelperKeys = {"item", "amount", "openFrom", "sprites", "saveIndex"};
const engine::Templates::Keys kTreeKeys = {"saveIndex"};

engine::SpriteRenderer& Body(engine::GameObject& o, const std::string& sprite) {
  o.layer = GameLayers::kInteractableLayer;
  auto& ren = o.AddComponent<engine::SpriteRenderer>(sprite);
  ren.SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kMapObjectSize, kMapObjectSize};
  return ren;
}

void MakeForage(engine::GameObject& o, const engine::DataNode& c, const FarmData& data) {
  // The range keeps the id inside the list, which the unchecked dereference on the next line
  // needs.
  const int id = c["forage"].AsInt(0, static_cast<int>(data.forage.size()) - 1);
  const ForageTemplate& t = *data.Forage(id);
  auto& ren = Body(o, t.sprite);
  auto& f = o.AddComponent<ForageObject>();
  // Points into the farm's own forage list, so that list must not be reloaded or resized while
  // such objects exist.
  f.forage = &t;
  f.sprite = engine::Ref<engine::SpriteRenderer>(ren);
}

void MakeHelper(engine::GameObject& o, const engine::DataNode& c, const ItemDatabase& db) {
  const std::string code = c.GetString("item", "");
  const ItemBase* item = db.GetItemType(code);
  // Stops here with the node's own error, so a mistyped code can't leave a helper with nothing to
  // give.
  if (!item) c.Fail("names no item '" + code + "'");
  std::vector<std::string> frames;
  // "drawer_0,drawer_1" gives two frames, and the first is the picture the object starts with.
  for (std::string_view f : engine::SplitView(c.GetString("sprites", "drawer_0"), ','))
    frames.emplace_back(f);
  auto& ren = Body(o, frames.front());
  auto& h = o.AddComponent<ForageHelper>();
  h.itemToGive = item;
  h.amtToGive = c.GetInt("amount", 1, 1, 99);
  // Moved only now, because Body above still had to read the first frame.
  h.sprites = std::move(frames);
  h.sprite = engine::Ref<engine::SpriteRenderer>(ren);
  const std::string from = c.GetString("openFrom", "None");
  constexpr std::array<std::string_view, 5> kDirs{"Up", "Down", "Left", "Right", "None"};
  const auto dir = ParseEnumName<FacingDirection>(kDirs, from);
  // A missing key reads as "None" and passes; only a word outside the five names fails.
  if (!dir) c["openFrom"].Fail("is not a facing direction");
  h.playerDirToOpen = *dir;
}

}  // namespace

// Needs neither farm nor item database, so the types can be known before, or without,
// InstallFarmMapObjects.
void DeclareFarmObjectTypes(engine::Templates& templates) {
  templates.Declare(ForageObject::kType, kForageKeys);
  templates.Declare(ForageHelper::kType, kHelperKeys);
  templates.Declare(CuttableTree::kType, kTreeKeys);
}

// Without an item database this succeeds but makes no farm and registers no makers. It returns
// false only when the farm data fails to load, with the message in context.error.
bool InstallFarmMapObjects(PartContext& context) {
  if (!context.itemDb) return true;
  engine::GameObject& root = context.engine.CreateObject("Farm");
  auto& farm = root.AddComponent<FarmManager>();
  try {
    farm.data = FarmData::Load(context.contentDir + "/data/farm.json", *context.itemDb,
                               context.zephlets.get());
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  // Set only after the load has succeeded, so context.farm never points to a farm without its
  // data.
  context.farm = &farm;
  farm.species = context.zephlets;  // the forage battles' species live as long as the farm
  farm.itemDb = context.itemDb;
  engine::Templates& templates = context.engine.templates();
  // The maker outlives this call, so it holds a Ref: if the farm is gone by then it throws instead
  // of reading dead data.
  engine::Ref<FarmManager> f(farm);
  templates.Register(ForageObject::kType, kForageKeys,
                     [f](engine::GameObject& o, const engine::DataNode& c) {
                       if (!f) throw engine::ContentError("forage made without the farm");
                       MakeForage(o, c, f->data);
                     });
  // Captured as a plain pointer, so the item database must live for as long as helpers can be
  // made.
  const ItemDatabase* db = context.itemDb;
  templates.Register(
      ForageHelper::kType, kHelperKeys,
      [db](engine::GameObject& o, const engine::DataNode& c) { MakeHelper(o, c, *db); });
  templates.Register(CuttableTree::kType, kTreeKeys,
                     [](engine::GameObject& o, const engine::DataNode&) {
                       Body(o, kCuttableSprite);
                       o.AddComponent<CuttableTree>();
                     });
  return true;
}

}  // namespace game
