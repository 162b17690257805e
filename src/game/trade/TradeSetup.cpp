/*
 * Connects trade to the rest of the game. One half teaches the map templates to build counters,
 * vending machines, shipping chests and heal stations from map data, refusing bad goods or hours
 * with a message. The other half creates the single Trade object with its wallet and shop
 * controller, and hooks them into the game controller, the saves, the watch and the state dump.
 * The wallet is made first because all of those refer to it. The callbacks hold references and
 * test them, so a part that has gone gives zero or does nothing.
 */
#include "game/trade/TradeSetup.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiPalette.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/trade/CookingSetup.h"
#include "game/trade/HealStation.h"
#include "game/trade/Merchant.h"
#include "game/trade/ShippingChest.h"
#include "game/trade/ShopController.h"
#include "game/trade/ShopInteracter.h"
#include "game/trade/VendingMachine.h"
#include "game/trade/Wallet.h"
#include "game/trade/WalletLabel.h"
#include "game/ui/GameWindow.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace game {

namespace {

// Slightly under the one-unit cell, so bodies in neighbouring cells do not touch.
constexpr float kBody = 0.9f;
constexpr const char* kCounterSprite = "table";
constexpr const char* kShipSound = "ship_notice";

// Declare and Register are given the same key list, so the two cannot disagree on what a counter
// may contain.
const engine::Templates::Keys kCounterKeys = {"openHours", "text",     "goods",
                                              "name",      "farewell", "figure"};
const engine::Templates::Keys kMachineKeys = {"goods", "farewell", "sprite"};

// The common base of the placed objects here: a name, the interactable layer, a sprite and a body.
// The caller adds the component that gives the object its behaviour.
void MakeSolid(engine::GameObject& o, const char* name, const std::string& sprite) {
  o.name = name;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(sprite).SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kBody, kBody};
}

// Codes or names, separated by commas; an unknown one is refused naming it.
std::vector<const ItemBase*> ReadGoods(const engine::DataNode& c, const ItemDatabase& db) {
  std::vector<const ItemBase*> goods;
  const std::string text = c.GetString("goods", "");
  // Empty text is not an error here. A counter then has no merchant, while a machine is refused by
  // its own maker.
  if (text.empty()) return goods;
  for (std::string_view entry : engine::SplitView(text, ',')) {
    // The code is tried first, so an entry that is one item's code and another's name means the
    // former. Order and repeats are kept as written.
    const ItemBase* item = db.GetItemType(entry);
    if (!item) item = db.FindByName(entry);
    if (!item) c["goods"].Fail("no item with code or name \"" + std::string(entry) + "\"");
    goods.push_back(item);
  }
  return goods;
}

// The keeper stands behind the counter, a cell up: a placed figure until people keep hours.
void AddKeeper(engine::GameObject& counter, const std::string& figure) {
  engine::GameObject& keeper = counter.CreateChild("Keeper");
  // The keeper has no interaction of its own, so it is merely solid, and the counter below it is
  // what the player uses.
  keeper.layer = GameLayers::kSolidLayer;
  keeper.localPosition = {0, 1};
  keeper.AddComponent<engine::SpriteRenderer>(figure).SetSortingLayer("Objects");
  keeper.AddComponent<engine::BoxCollider>().size = {kBody, kBody};
}

void MakeCounter(engine::GameObject& o, const engine::DataNode& c, const ItemDatabase& db) {
  MakeSolid(o, "ShopCounter", kCounterSprite);
  auto& counter = o.AddComponent<ShopInteracter>();
  const std::string hours = c.GetString("openHours", "");
  // Without the key the counter keeps its default hours, 0:00 to 24:00, and so is open all day.
  if (!hours.empty() && !counter.hours.Parse(hours.c_str()))
    c["openHours"].Fail("\"" + hours + "\" is not h:mm-h:mm");
  counter.dialog = c.GetString("text", "");
  std::vector<const ItemBase*> goods = ReadGoods(c, db);
  // The merchant is added only when there are goods. Without it ShopInteracter falls back to the
  // counter's text, so the goods decide between a shop and a sign.
  if (!goods.empty()) {
    auto& merchant = o.AddComponent<Merchant>();
    merchant.availableItems = std::move(goods);
    // ShopTradeCo finds the merchant by this name, so it must match the one passed to that hook.
    merchant.npcName = c.GetString("name", "");
    merchant.farewellDialog = c.GetString("farewell", "");
  }
  const std::string figure = c.GetString("figure", "");
  if (!figure.empty()) AddKeeper(o, figure);
}

void MakeMachine(engine::GameObject& o, const engine::DataNode& c, const ItemDatabase& db) {
  MakeSolid(o, "VendingMachine", c.GetString("sprite", "vending_machine_0"));
  auto& machine = o.AddComponent<VendingMachine>();
  machine.goods = ReadGoods(c, db);
  // The goods list is all a machine offers, so an empty one is treated as a mistake in the map
  // data.
  if (machine.goods.empty()) c.Fail("a vending machine with no goods");
  machine.farewellDialog = c.GetString("farewell", "");
}

void MakeShippingChest(engine::GameObject& o) {
  MakeSolid(o, "ShippingChest", "shipping_chest_0");
  o.AddComponent<ShippingChest>();
}

void MakeHealStation(engine::GameObject& o) {
  MakeSolid(o, "HealStation", std::string(HealStation::kFrame) + "0");
  o.AddComponent<HealStation>();
}

void WriteSlots(const Inventory* inv, engine::JsonWriter& out) {
  out.BeginArray();
  // A missing inventory is written as an empty array, so readers of the dump find the same shape
  // either way.
  if (!inv) {
    out.EndArray();
    return;
  }
  for (const auto& s : inv->slots()) {
    out.BeginObject();
    out.Field("code", s->item->itemCode);
    out.Field("name", s->item->itemName);
    out.Field("qty", s->quantity);
    out.Field("pos", s->invSlotID);
    out.EndObject();
  }
  out.EndArray();
}

void RegisterMoneySave(SaveLoad& saves, Wallet& wallet) {
  engine::Ref<Wallet> w(wallet);
  saves.Register({.name = "money",
                  .save =
                      [w](SaveRecords& r) {
                        if (w) r.SetInt(StoreKeys::kMoney, w->money());
                      },
                  .load =
                      [w](const SaveRecords& r) {
                        // A save without a money record sets 0, because the wallet would otherwise
                        // keep the amount of the game played before the load.
                        if (w)
                          w->SetMoney(r.Has(StoreKeys::kMoney) ? r.GetInt(StoreKeys::kMoney) : 0);
                      },
                  .newGame =
                      [w] {
                        if (w) w->SetMoney(0);
                      }});
}

// Finds a merchant by name across the maps and runs its whole visit. The result tells whether such
// a merchant was found, not whether anything was traded. The name is taken by value, since the
// coroutine can outlast the caller's string.
engine::CoOf<bool> ShopTradeCo(engine::Ref<MapManager> maps, std::string name) {
  Merchant* found = nullptr;
  std::vector<Merchant*> merchants;
  // Without a map manager the loop runs over an empty list and the answer is false.
  for (MapArea* map : maps ? maps->GetAllMaps() : std::vector<MapArea*>{}) {
    merchants.clear();
    map->gameObject().GetComponentsInChildren(merchants);
    // The first match wins, so a later merchant of the same name is never reached through this
    // hook.
    for (Merchant* merchant : merchants)
      if (!found && merchant->npcName == name) found = merchant;
  }
  if (!found) co_return false;
  co_await found->Trade();
  co_return true;
}

void PlugHooks(GameController& gc, Wallet& wallet, ItemSystem* items) {
  engine::Ref<Wallet> w(wallet);
  engine::Ref<ItemSystem> it(items);
  // A plain pointer is enough here, because the hook that captures it is stored in that same
  // controller.
  GameController* controller = &gc;
  gc.hooks.trade.loseMoneyOnDeath = [w] {
    if (w) w->LoseMoneyOnDeath();
  };
  gc.hooks.trade.getMoney = [w] { return w ? w->money() : 0; };
  gc.hooks.trade.sellAllChestItems = [w, it, controller] {
    Inventory* chest = it ? it->shippingChest.Get() : nullptr;
    if (!w || !chest) return;
    // This has to be read before the sale, which empties the chest. An empty chest still goes
    // through the sale, but the sound and the message are left out.
    const bool shipped = !chest->slots().empty();
    const long long total = SellAllChestItems(*chest, *w);
    if (!shipped) return;
    w->engine().audio().PlayOneShot(kShipSound);
    controller->hooks.ui.localMessage("The shipment sold for " + std::to_string(total) +
                                      " Zephins.");
  };
  // This lambda is itself a coroutine and captures nothing, so it does not depend on the lambda
  // object staying alive while it waits.
  gc.hooks.trade.merchantTrade = [](engine::GameObject* o) -> engine::Co {
    Merchant* m = o ? o->GetComponent<Merchant>() : nullptr;
    if (m) co_await m->Trade();
  };
}

// A townsperson who keeps a shop opens the counter's merchant of that name, wherever its map.
void PlugShopTrade(GameController& gc, MapManager* maps) {
  engine::Ref<MapManager> m(maps);
  // This one is not a coroutine: it passes its capture and the name to ShopTradeCo, whose own
  // frame keeps them through the waits.
  gc.hooks.trade.shopTrade = [m](std::string name) -> engine::CoOf<bool> {
    return ShopTradeCo(m, std::move(name));
  };
}

// The money on the watch.
void AddWalletLabel(GameWindow* window, Wallet& wallet) {
  // On the watch's front picture, so it draws over the strap.
  engine::GameObject* watch = window ? window->watchFront.Get() : nullptr;
  // The money label is optional, and without a watch the rest of trade is still installed.
  if (!watch) return;
  // On the strap under the face, which the buttons fill; outlined, so it reads on the strap.
  engine::GameObject& box = engine::uibuild::Box(*watch, "Money", {0.5f, 1}, {90, 10}, {0, -4});
  auto& label = box.AddComponent<WalletLabel>();
  label.wallet = engine::Ref<Wallet>(wallet);
  label.window = engine::Ref<GameWindow>(*window);
  auto& text = engine::uibuild::Label(box, 8, engine::TextAlign::Center);
  text.color = engine::palette::white;
  text.outline = engine::palette::ink;
  label.text = engine::Ref<engine::UiText>(text);
  label.Update();
  window->withTheButtons.emplace_back(box);
}

}  // namespace

// Makes the type names and their allowed keys known without any way to build them;
// RegisterTradeObjectTypes adds the makers. A new type has to be added in both places.
void DeclareTradeObjectTypes(engine::Templates& templates) {
  templates.Declare("ShopCounter", kCounterKeys);
  templates.Declare("VendingMachine", kMachineKeys);
  templates.Declare("ShippingChest", engine::Templates::Keys{});
  templates.Declare("HealStation", engine::Templates::Keys{});
  DeclareCookingObjectTypes(templates);
}

bool InstallTradeMapObjects(PartContext& context) {
  // Without an item database none of the four trade types is registered, not even the chest and
  // the heal station, which do not use it. The cooking types are registered either way.
  if (context.itemDb) RegisterTradeObjectTypes(context.engine.templates(), *context.itemDb);
  RegisterCookingObjectTypes(context.engine.templates());
  return true;
}

void RegisterTradeObjectTypes(engine::Templates& t, ItemDatabase& itemDb) {
  engine::Ref<ItemDatabase> db(itemDb);
  t.Register("ShopCounter", kCounterKeys, [db](engine::GameObject& o, const engine::DataNode& c) {
    // The database is tested when an object is built, not when the type is registered, because it
    // may have gone in between.
    if (!db) throw engine::ContentError("shop counter made without the item database");
    MakeCounter(o, c, *db);
  });
  t.Register("VendingMachine", kMachineKeys,
             [db](engine::GameObject& o, const engine::DataNode& c) {
               if (!db)
                 throw engine::ContentError("vending machine made without the item database");
               MakeMachine(o, c, *db);
             });
  t.Register("ShippingChest", engine::Templates::Keys{},
             [](engine::GameObject& o, const engine::DataNode&) { MakeShippingChest(o); });
  t.Register("HealStation", engine::Templates::Keys{},
             [](engine::GameObject& o, const engine::DataNode&) { MakeHealStation(o); });
}

void WriteShopDump(const ShopController* shop, engine::JsonWriter& out) {
  // The key is written before the test, so outside a visit the dump still has "shop", with null as
  // its value.
  out.Key("shop");
  if (!shop || !shop->InVisit()) {
    out.Null();
    return;
  }
  out.BeginObject();
  out.Field("state", ShopStateName(shop->state));
  out.Field("merchant", shop->isMerchant);
  out.Key("goods").BeginArray();
  // These are the goods of the visit even while the bag is being sold from; the state field tells
  // which list is open.
  for (const ItemBase* item : shop->goods) {
    out.BeginObject();
    out.Field("code", item->itemCode);
    out.Field("price", item->price);
    out.EndObject();
  }
  out.EndArray();
  out.Key("selector").BeginObject();
  out.Field("open", shop->selector.open);
  out.Field("count", shop->selector.count);
  out.Field("max", shop->selector.max);
  out.Field("unit", shop->selector.unit);
  out.EndObject();
  out.EndObject();
}

bool InstallTrade(PartContext& context) {
  // With no controller there is nothing to hook into, so nothing is created and the step still
  // counts as done.
  if (!context.controller) return true;
  engine::GameObject& root = context.engine.CreateObject("Trade");
  Wallet& wallet = root.AddComponent<Wallet>();
  ItemSystem* items = context.items;
  PlugHooks(*context.controller, wallet, items);
  PlugShopTrade(*context.controller, context.maps);
  if (context.saves) RegisterMoneySave(*context.saves, wallet);
  AddWalletLabel(context.gameWindow, wallet);
  ShopController& shop = root.AddComponent<ShopController>();
  shop.wallet = engine::Ref<Wallet>(wallet);
  // Without an item system the bag stays empty, and PickEntry then refuses every pick.
  if (items) shop.bag = items->bag;
  // The widgets are built after the controller exists, because their buttons refer to it and are
  // stored in its panel.
  ShopPanel::Build(context.engine, shop);
  engine::Ref<Wallet> w(wallet);
  engine::Ref<ShopController> s(shop);
  engine::Ref<ItemSystem> it(items);
  // The dump runs later, so it takes references and reads the current values when called.
  context.AddDump([w, s, it](engine::JsonWriter& out) {
    out.Field("money", w ? w->money() : 0);
    WriteShopDump(s.Get(), out);
    out.Key("shippingChest");
    WriteSlots(it ? it->shippingChest.Get() : nullptr, out);
  });
  return true;
}

}  // namespace game
