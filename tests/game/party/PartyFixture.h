/*
 * Builds a running game core inside a test harness and hands tests short ways into its party. The
 * constructor installs the parts, takes the new game's player and maps from the context, and runs
 * one step before a test body starts. Tests then put monsters straight into the lists and read
 * results back from the party, the plain store or the collected notices.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/core/StoreKeys.h"
#include "game/party/CloudMenu.h"
#include "game/party/PartyInstall.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletSaves.h"
#include "testkit/Harness.h"

namespace partytest {

// A new game on map 0 with the party on the player, its menus and the notices they show.
class PartyFixture : public ::testing::Test {
 protected:
  PartyFixture() : context(h.engine()), gc(Install(context, h)), zephlets(*context.zephlets) {
    game::SetUpNewGameCore(gc);
    parts = context.party;
    world.player = engine::Ref<game::PlayerController>(context.player);
    world.maps = engine::Ref<game::MapManager>(context.maps);
    // Each notice is copied into a string, because a string_view does not own the text it shows.
    gc.hooks.ui.localMessage = [this](std::string_view m) { notices.emplace_back(m); };
    h.plainStore().SetInt(game::StoreKeys::kFavMon, -1);
    h.Step();
  }

  game::Zephlet Mon(int species, int level = 10) {
    return game::Zephlet::Create(*zephlets.Species(species), level, h.engine().random());
  }
  // Appends straight to the lists, past AddNewZephletToParty and its limit of six. Species repeat
  // from 0 to 3, and stored monsters start at level 3: Fill(1, 2) gives one member of level 10 and
  // stored ones of levels 3 and 4.
  void Fill(int members, int stored = 0) {
    for (int i = 0; i < members; ++i) party().Zephlets.push_back(Mon(i % 4));
    for (int i = 0; i < stored; ++i) party().StorageZephlets.push_back(Mon(i % 4, 3 + i));
  }
  game::ZephletParty& party() { return parts->party; }
  game::PartyScreen& screen() { return *parts->screen; }
  game::CloudMenu& cloud() { return *parts->cloud; }
  // The fallback of -99 keeps a missing key apart from a stored -1, which means no favourite.
  int StoredFav() { return h.plainStore().GetInt(game::StoreKeys::kFavMon, -99); }

  // The core, the monsters, the world and the party: no saves, battle or items.
  static game::GameController& Install(game::PartContext& context, testkit::Harness& h) {
    context.contentDir = ZEPH_CONTENT_DIR;
    context.plain = &h.plainStore();
    // The parts left out still declare the object types the maps place.
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    // EXPECT, since gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(game::InstallParts(context, {{"core", game::InstallCore},
                                             {"zephlets", game::InstallZephlets},
                                             {"party map objects", game::InstallPartyMapObjects},
                                             {"world", game::InstallWorld},
                                             {"party", game::InstallParty}}))
        << context.error;
    return *context.controller;
  }

  // Declaration order is construction order: gc calls Install with h and context, and zephlets is
  // read from the context that Install filled, so these four must stay in this order.
  testkit::Harness h;
  game::PartContext context;
  game::GameController& gc;
  const game::ZephletDatabase& zephlets;
  game::World world;
  std::shared_ptr<game::PartyParts> parts;
  std::vector<std::string> notices;
};

}  // namespace partytest
