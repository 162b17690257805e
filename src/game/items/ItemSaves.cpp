/*
 * Registers the items' sections with the save system, each a named set of callbacks that turn live
 * item state into records and back. The bag section also starts a new game for all of them. The
 * callbacks keep a plain pointer to the item system, so it must outlive the save system's use of
 * them.
 */
#include "game/items/ItemSaves.h"

#include "engine/scene/GameObject.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/items/HotBarMenu.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSetup.h"
#include "game/items/ItemSystem.h"

namespace game {

namespace {

void SaveBag(const ItemSystem& items, SaveRecords& r) {
  // False means the tools are not skipped, so they are saved with the rest of the bag.
  if (items.bag) r.SetString(StoreKeys::kInventory, items.bag->GetSlotData(false));
  if (items.shippingChest)
    r.SetString(StoreKeys::kShippingChest, items.shippingChest->GetSlotData(false));
}

void LoadBag(ItemSystem& items, const SaveRecords& r) {
  const ItemDatabase* db = items.db.Get();
  // Records hold item codes, which can't be resolved without the database, so both inventories are
  // left as they are.
  if (!db) return;
  engine::Log* log = &items.engine().log();
  if (items.bag) items.bag->SetSlotData(r.GetString(StoreKeys::kInventory), *db, log);
  if (items.shippingChest)
    items.shippingChest->SetSlotData(r.GetString(StoreKeys::kShippingChest), *db, log);
}

}  // namespace

void InstallItemSaves(SaveLoad& saves, ItemSystem& items) {
  ItemSystem* i = &items;
  // This is the one section with a newGame step: SetNewGameItems also resets the shipping chest,
  // the built chests and the hot bar's items.
  saves.Register({.name = "bag",
                  .save = [i](SaveRecords& r) { SaveBag(*i, r); },
                  .load = [i](const SaveRecords& r) { LoadBag(*i, r); },
                  // The six tools and the house chest: the other item sections follow it.
                  .newGame = [i] { SetNewGameItems(*i); }});
  saves.Register(
      {.name = "chests",
       .save = [i](SaveRecords& r) { r.SetString(StoreKeys::kChests, i->GetAllChestsString()); },
       .load = [i](const SaveRecords& r) { i->LoadAllChests(r.GetString(StoreKeys::kChests)); }});
  saves.Register({.name = "hotBar",
                  .save =
                      [i](SaveRecords& r) {
                        // Without a hot bar no record is written, and a later load then takes the
                        // -1 branch.
                        if (i->hotBarMenu) r.SetInt(StoreKeys::kHotBar, i->hotBarMenu->Selection());
                      },
                  // No record: none selected, as a built bar starts.
                  .load =
                      [i](const SaveRecords& r) {
                        if (!i->hotBarMenu) return;
                        i->hotBarMenu->SetSelection(
                            r.Has(StoreKeys::kHotBar) ? r.GetInt(StoreKeys::kHotBar) : -1);
                      }});
  // After the bag is read, the hot bar shows what its places now hold.
  saves.Register({.name = "hotBarItems", .load = [i](const SaveRecords&) {
                    // A section with a load step alone: places are stored on the bag's slots, so
                    // there is nothing of its own to save.
                    if (i->hotBarMenu) i->hotBarMenu->SetAllHotBarItems();
                  }});
}

}  // namespace game
