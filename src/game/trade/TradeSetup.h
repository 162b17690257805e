#pragma once

namespace engine {
class JsonWriter;
class Templates;
}  // namespace engine

namespace game {

class ItemDatabase;
struct PartContext;
class ShopController;

// The map objects of trade with their keys, made as bare markers: for a world built without
// this part (a test's).
void DeclareTradeObjectTypes(engine::Templates& templates);
// "ShopCounter", "VendingMachine" and "ShippingChest" over the item database.
void RegisterTradeObjectTypes(engine::Templates& templates, ItemDatabase& db);
// The same before the world, once the items' map objects are installed.
bool InstallTradeMapObjects(PartContext& context);
// After the game window: the wallet and its label on the watch, the shop and its panel, the
// trade hooks, the "money" save section and the dump's money, shop and shippingChest.
bool InstallTrade(PartContext& context);

void WriteShopDump(const ShopController* shop, engine::JsonWriter& out);

}  // namespace game
