/*
 * Builds the item side of the game and connects it to the rest. The database comes first, with the
 * templates that make pickups and chests from it; then the item system, with the bag on the
 * player, the chests, the menus and the hooks other systems call. After that the new-game items
 * are laid out, and saving and the state dump are attached. InstallItemMapObjects must run before
 * InstallItems, which needs its database, and InstallBattleBag after both, since it needs the item
 * system.
 */
#include "game/items/ItemSetup.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DeathPack.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/PassOut.h"
#include "game/core/StoreKeys.h"
#include "game/items/BagMenuBuilder.h"
#include "game/items/BattleBag.h"
#include "game/items/ChestsRecord.h"
#include "game/items/HotBarMenu.h"
#include "game/items/InvChest.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSaves.h"
#include "game/items/ItemSystem.h"
#include "game/items/LostPack.h"
#include "game/items/Pickup.h"
#include "game/items/SlotRecord.h"
#include "game/presentation/ItemPopUp.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr float kBodySize = 0.8f;
constexpr int kStartingTools = 6;
// The chest beside the wall of the player's house (map 5).
constexpr int kHouseChestX = 203;
constexpr int kHouseChestY = 5;

// The code is tried before the name, so a text that is a valid code, such as "t0", never reaches
// the name search.
const ItemBase* FindItem(const ItemDatabase& db, const std::string& text) {
  if (const ItemBase* byCode = db.GetItemType(text)) return byCode;
  return db.FindByName(text);
}

void MakePickup(engine::GameObject& o, const engine::DataNode& config, const ItemDatabase& db) {
  const std::string code = config.GetString("item", "");
  const ItemBase* item = FindItem(db, code);
  if (!item) config.Fail("pickup of unknown item '" + code + "'");
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(item->GetItemImage()).SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kBodySize, kBodySize};
  // The pickup points at the database's own item, so the database has to outlive it.
  o.AddComponent<Pickup>().item = item;
}

void MakeChest(engine::GameObject& o) {
  // The object is named after its template, whatever name it was created with.
  o.name = ItemSystem::kStorageChestTemplate;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>("chest_0").SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kBodySize, kBodySize};
  o.AddComponent<Inventory>();
  o.AddComponent<InvChest>();
}

// A pickup on a map is saved by its place.
const engine::Templates::Keys kPickupKeys = {"item", "saveIndex"};

void RegisterTemplates(engine::Engine& engine, ItemDatabase& db) {
  engine::Ref<ItemDatabase> ref(db);
  engine.templates().Register(
      ItemSystem::kPickupTemplate, kPickupKeys,
      [ref](engine::GameObject& o, const engine::DataNode& c) {
        // The maker runs long after registration, so the reference is tested on each call instead
        // of being assumed alive.
        if (!ref) throw engine::ContentError("pickup made without the item database");
        MakePickup(o, c, *ref);
      });
  engine.templates().Register(ItemSystem::kStorageChestTemplate, engine::Templates::Keys{},
                              [](engine::GameObject& o, const engine::DataNode&) { MakeChest(o); });
  engine.templates().Register(
      PassOut::kDeathPackTemplate,
      [](engine::GameObject& o, const engine::DataNode&) { LostPack::Make(o); });
}

void PlugInventoryHooks(GameController& controller, ItemSystem& items) {
  // Each hook holds a Ref and checks it when called, so a hook called without an item system or
  // bag gives a neutral answer: 0, an empty text or no action.
  engine::Ref<ItemSystem> it(items);
  GameHooks::Inventory& h = controller.hooks.inventory;
  h.bagNonToolSlotCount = [it] { return it && it->bag ? it->bag->NonToolSlotCount() : 0; };
  h.bagGetSlotData = [it](bool skipTools) {
    return it && it->bag ? it->bag->GetSlotData(skipTools) : std::string();
  };
  h.bagClearSlotsButTools = [it] {
    if (it && it->bag) it->bag->ClearSlotsButTools();
  };
  // Counting needs the database and not the bag, because the record is text made of item codes.
  h.slotCountOf = [it](std::string record) {
    return it && it->db ? SlotRecord::Count(record, *it->db) : 0;
  };
  // Without an item system the record comes back unchanged, which tells the caller that nothing
  // was taken.
  h.takeAllIntoBag = [it](std::string record) { return it ? it->TakeAllIntoBag(record) : record; };
  h.chooseFromPack = [it](std::string record) -> engine::CoOf<std::string> {
    if (!it) return {};
    return it->ChooseFromPackCo(std::move(record));
  };
}

void PlugWindowHooks(GameController& controller, ItemSystem& items) {
  engine::Ref<ItemSystem> it(items);
  GameHooks::GameWindow& h = controller.hooks.gameWindow;
  h.openBagMenu = [it](bool fromBattle) {
    if (it) it->OpenBagMenu(fromBattle);
  };
  h.isBagMenuVisible = [it] { return it && it->inventoryMenu && it->inventoryMenu->IsOpen(); };
  // One call may not close the menu: with the count selector showing it closes just that, and
  // while sorting it just leaves sorting. isBagMenuVisible stays true in both cases.
  h.closeInventory = [it] {
    if (it && it->inventoryMenu) it->inventoryMenu->CloseInventory();
  };
  h.showHotBarMenu = [it](bool on) {
    if (it && it->hotBarMenu) it->hotBarMenu->gameObject().SetActive(on);
  };
}

void PlugPlayer(PlayerController& player, ItemSystem& items) {
  engine::Ref<ItemSystem> it(items);
  // An empty text means nothing is held.
  player.hotBarItemImage = [it]() -> std::string {
    const ItemBase* held = it ? it->HeldItem() : nullptr;
    return held ? held->GetItemImage() : std::string();
  };
}

}  // namespace

// Declares the pickup's keys without a maker, so it needs no database. The same key list is used
// at registration, which keeps the two in step.
void DeclareItemObjectTypes(engine::Templates& templates) {
  templates.Declare(ItemSystem::kPickupTemplate, kPickupKeys);
}

ItemDatabase& CreateItemDatabase(engine::Engine& engine, const std::string& itemsFile,
                                 const MoveDatabase& moves) {
  engine::GameObject& o = engine.CreateObject("ItemDatabase");
  auto& db = o.AddComponent<ItemDatabase>();
  db.log = &engine.log();
  // A content error here leaves before the templates are registered, so none of them refers to a
  // database that failed to load.
  db.Load(itemsFile, moves);
  RegisterTemplates(engine, db);
  return db;
}

ItemSystem& InstallItemHooks(engine::Engine& engine, GameController& controller,
                             PlayerController& player, ItemDatabase& db,
                             const ItemOptions& options) {
  engine::GameObject& root = engine.CreateObject("Items");
  auto& items = root.AddComponent<ItemSystem>();
  items.db = engine::Ref<ItemDatabase>(db);
  items.party = options.party;
  items.player = engine::Ref<PlayerController>(player);
  // The bag is a component of the player's object, while the shipping chest and the built chests'
  // parent hang under the "Items" root.
  auto& bag = player.gameObject().AddComponent<Inventory>();
  bag.isPlayerInv = true;
  items.bag = engine::Ref<Inventory>(bag);
  items.shippingChest =
      engine::Ref<Inventory>(root.CreateChild("ShippingChest").AddComponent<Inventory>());
  items.chestParent = engine::Ref<engine::GameObject>(root.CreateChild("Chests"));
  BagMenuWidgets ui = BagMenuBuilder::Build(engine);
  ui.menu.bag = items.bag;
  // Copied once: a later change of the bag's maxSlots does not reach the menu.
  ui.menu.maxSlots = bag.maxSlots;
  ui.hotBar.bag = items.bag;
  ui.hotBar.player = items.player;
  items.inventoryMenu = engine::Ref<InventoryUI>(ui.menu);
  items.hotBarMenu = engine::Ref<HotBarMenu>(ui.hotBar);
  engine::Ref<HotBarMenu> hb(ui.hotBar);
  // Keeps the hot bar in step with the bag, whoever changes it. The Ref is tested because the bag
  // and the bar are separate objects.
  bag.onSlotsChanged = [hb] {
    if (hb) hb->SetAllHotBarItems();
  };
  PlugInventoryHooks(controller, items);
  PlugWindowHooks(controller, items);
  PlugPlayer(player, items);
  // The bar was built before it had a bag, so it is filled once by hand.
  ui.hotBar.SetAllHotBarItems();
  return items;
}

void SetNewGameItems(ItemSystem& items) {
  Inventory* bag = items.bag.Get();
  const ItemDatabase* db = items.db.Get();
  if (!bag || !db) return;
  // Everything carried is dropped first, so calling this again gives the same start and not a
  // second set of tools.
  bag->ClearAllSlots();
  const auto& tools = db->Items(ItemDatabase::tools);
  // Tool t goes to hot-bar place t, so the six tools take places 0 to 5; a shorter tool list, as
  // in a test, simply gives fewer.
  for (int t = 0; t < kStartingTools && t < static_cast<int>(tools.size()); ++t)
    bag->AddItem(*tools[static_cast<size_t>(t)], 1).hotbarSlotID = t;
  items.shippingChest->ClearAllSlots();
  // The house chest is written as a record and read back through LoadAllChests, the same path a
  // saved game's chests take.
  items.LoadAllChests(ChestsRecord::Write({{kHouseChestX, kHouseChestY, 0, ""}}));
  // The places were assigned after AddItem returned, so a refresh during AddItem could not have
  // seen them.
  if (items.hotBarMenu) items.hotBarMenu->SetAllHotBarItems();
}

// Adds entries such as "t0:1,f2:5" on top of what the bag holds. Entries are checked and added one
// at a time, so those before a bad one stay in the bag. With no bag or database it returns false
// and leaves error untouched.
bool FillBag(ItemSystem& items, std::string_view text, std::string& error) {
  Inventory* bag = items.bag.Get();
  const ItemDatabase* db = items.db.Get();
  if (!bag || !db) return false;
  for (std::string_view entry : engine::SplitView(text, ',')) {
    // The last colon splits the entry, so a name may contain colons itself: "A:B:3" is 3 of "A:B".
    const size_t colon = entry.rfind(':');
    int n = 0;
    // The npos test must come first: npos + 1 wraps to 0, and an entry of just "5" would then
    // parse as a count of 5.
    if (colon == std::string_view::npos || !engine::TryParseInt(entry.substr(colon + 1), n) ||
        n < 1 || n > ItemSlot::kMaxCount) {
      error = "--bag: \"" + std::string(entry) + "\" is not CODE:N with N from 1 to " +
              std::to_string(ItemSlot::kMaxCount) + " (the most a slot holds)";
      return false;
    }
    const std::string name(entry.substr(0, colon));
    const ItemBase* item = FindItem(*db, name);
    if (!item) {
      error = "--bag: no item with code or name \"" + name + "\"";
      return false;
    }
    // Asked before adding, so a full bag is reported as an error instead of gaining a slot past
    // its capacity.
    if (!bag->CanTake(*item)) {
      error = "--bag: the bag holds " + std::to_string(bag->Capacity()) + " kinds of items";
      return false;
    }
    ItemSlot& slot = bag->AddItem(*item, n);
    // On the first free hot-bar place, so a script can pick it with a digit key.
    HotBarMenu* hb = items.hotBarMenu.Get();
    // A slot that already has a place keeps it.
    if (hb && slot.hotbarSlotID < 0) slot.hotbarSlotID = hb->GetFirstEmptyHBSlot();
  }
  if (items.hotBarMenu) items.hotBarMenu->SetAllHotBarItems();
  return true;
}

namespace {

// The pack of lost items lying in the world, or null.
void WriteDeathPackDump(const ItemSystem& items, engine::JsonWriter& out) {
  const GameController* gc = GameController::Instance;
  const DeathPack* pack = gc ? gc->passOut().prevDeathPack.Get() : nullptr;
  // The key is written before the test, so readers find it in every dump, with null when no pack
  // lies in the world.
  out.Key("deathPack");
  if (!pack || !items.db.Get()) {
    out.Null();
    return;
  }
  const engine::Vec2 at = pack->gameObject().Position();
  out.BeginObject();
  out.Field("x", at.x);
  out.Field("y", at.y);
  out.Key("items").BeginArray();
  // The pack keeps its contents as record text, so they are decoded anew for each dump.
  for (const ItemSlot& s : SlotRecord::Read(pack->slotData, *items.db.Get(), nullptr)) {
    out.BeginObject();
    out.Field("code", s.item->itemCode);
    out.Field("qty", s.quantity);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
}

}  // namespace

// Every key is written even when its part is absent: a missing bag gives an empty array, a missing
// hot bar selects -1, and a missing menu counts as closed.
void WriteItemsDump(const ItemSystem& items, engine::JsonWriter& out) {
  WriteDeathPackDump(items, out);
  out.Key("bag").BeginArray();
  if (const Inventory* bag = items.bag.Get()) {
    for (const auto& s : bag->slots()) {
      out.BeginObject();
      out.Field("code", s->item->itemCode);
      out.Field("name", s->item->itemName);
      out.Field("qty", s->quantity);
      out.Field("pos", s->invSlotID);
      out.EndObject();
    }
  }
  out.EndArray();
  const HotBarMenu* hb = items.hotBarMenu.Get();
  out.Key("hotBar").BeginObject();
  out.Field("selected", hb ? hb->Selection() : -1);
  out.Key("slots").BeginArray();
  for (int k = 0; hb && k < HotBarMenu::kPlaces; ++k) {
    const ItemSlot* s = hb->SlotOnPlace(k);
    // Empty places are left out, which is why each entry carries its place number; its index in
    // the array is not the place.
    if (!s) continue;
    out.BeginObject();
    out.Field("place", k);
    out.Field("code", s->item->itemCode);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
  const InventoryUI* menu = items.inventoryMenu.Get();
  out.Key("bagMenu").BeginObject();
  out.Field("open", menu && menu->IsOpen());
  // Written as the enum's number, so reordering InventoryUIState changes what readers of the dump
  // see.
  out.Field("state", static_cast<int>(menu ? menu->state : InventoryUIState::None));
  out.Field("selected", menu ? menu->currSlotIndex : -1);
  out.EndObject();
}

bool InstallItemMapObjects(PartContext& context) {
  try {
    // The move database is read through context.zephlets, which must be set by now. A content
    // error becomes context.error and a false result; other exceptions pass through.
    context.itemDb = &CreateItemDatabase(context.engine, context.contentDir + "/data/items.json",
                                         context.zephlets->Moves());
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  return true;
}

bool InstallItems(PartContext& context) {
  // A set-up without a player or a database has no items, which counts as success and leaves
  // context.items as it was.
  if (!context.player || !context.itemDb) return true;
  ItemOptions o;
  std::vector<Zephlet>* members = context.partyMembers;
  // The pointer is copied now, so partyMembers must be set before this runs; members who join that
  // vector later are still seen.
  o.party = [members] { return members; };
  ItemSystem& items =
      InstallItemHooks(context.engine, *context.controller, *context.player, *context.itemDb, o);
  context.items = &items;
  CreateItemPopUp(context.engine);  // what the bag gains slides in
  SetNewGameItems(items);
  if (context.saves) InstallItemSaves(*context.saves, items);
  // The dump keeps a reference to the item system, which must live as long as dumps can be
  // written.
  context.AddDump([&items](engine::JsonWriter& w) { WriteItemsDump(items, w); });
  return true;
}

bool InstallBattleBag(PartContext& context) {
  // Without items or a battle there is nothing to connect, and that is no error.
  if (context.items && context.battle) BattleBag::Connect(*context.items, *context.battle);
  return true;
}

}  // namespace game
