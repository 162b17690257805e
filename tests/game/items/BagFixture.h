#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/items/HotBarMenu.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSetup.h"
#include "game/items/ItemSystem.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletSaves.h"
#include "testkit/Harness.h"

namespace itemtest {

// The new game on map 0 with the shipped items, the bag with its starting tools, the bag
// menu and hot bar, a party of one and the notices the bag shows.
class BagFixture : public ::testing::Test {
 protected:
  BagFixture() : context(h.engine()), gc(Install()), zephlets(*context.zephlets) {
    db = context.itemDb;
    items = context.items;
    world.player = engine::Ref<game::PlayerController>(context.player);
    world.maps = engine::Ref<game::MapManager>(context.maps);
    game::SetUpNewGameCore(gc);
    party.push_back(game::Zephlet::Create(*zephlets.Species(0), 10, h.engine().random()));
    gc.hooks.ui.localMessage = [this](std::string_view m) { notices.emplace_back(m); };
    h.Step();
  }
  virtual int mapId() const { return 0; }

  game::Inventory& bag() { return *items->bag; }
  game::InventoryUI& menu() { return *items->inventoryMenu; }
  game::HotBarMenu& hotBar() { return *items->hotBarMenu; }
  const game::ItemBase& Item(const std::string& code) { return *db->GetItemType(code); }
  // An item without a slot counts as 0, so a used-up stack can be checked like any other.
  int Held(const std::string& code) {
    const game::ItemSlot* s = bag().GetItemSlot(Item(code));
    return s ? s->quantity : 0;
  }
  // The grid button showing the slot of code, or -1.
  int ButtonOf(const std::string& code) {
    for (const game::InvItemButton& b : menu().invItemButtons) {
      // Items are matched by address, so a slot has to point at this database's own object for the
      // code.
      if (b.itemSlot && b.itemSlot->item == &Item(code)) return b.buttonID;
    }
    return -1;
  }
  void OpenBag() {
    gc.hooks.gameWindow.openBagMenu(false);
    h.Step();
  }
  std::string LastNotice() const { return notices.empty() ? "" : notices.back(); }

  // The core, the monsters, the world and the items over the fixture's own party.
  game::GameController& Install() {
    context.contentDir = ZEPH_CONTENT_DIR;
    context.mapId = mapId();
    context.partyMembers = &party;
    // The parts left out still declare the object types the maps place.
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::InstallParts(context, {{"core", game::InstallCore},
                                             {"zephlets", game::InstallZephlets},
                                             {"item map objects", game::InstallItemMapObjects},
                                             {"world", game::InstallWorld},
                                             {"items", game::InstallItems}}))
        << context.error;
    return *context.controller;
  }

  testkit::Harness h;
  std::vector<game::Zephlet> party;
  game::PartContext context;
  game::GameController& gc;
  const game::ZephletDatabase& zephlets;
  game::ItemDatabase* db = nullptr;
  game::World world;
  game::ItemSystem* items = nullptr;
  std::vector<std::string> notices;
};

}  // namespace itemtest
