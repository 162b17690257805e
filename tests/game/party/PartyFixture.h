#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/StoreKeys.h"
#include "game/party/CloudMenu.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace partytest {

// A new game on map 0 with the party on the player, its menus and the notices they show.
class PartyFixture : public ::testing::Test {
 protected:
  PartyFixture()
      : zephlets(game::ZephletDatabase::Load(ZEPH_CONTENT_DIR)),
        gc(game::CreateGameCore(h.engine())) {
    links = game::RegisterPartyTemplates(h.engine());
    game::WorldOptions o;
    o.contentDir = ZEPH_CONTENT_DIR;
    game::SetUpNewGameCore(gc);
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
    parts = std::make_unique<game::PartyParts>(
        game::InstallPartyHooks(h.engine(), gc, world.player.Get(), &h.plainStore(), links));
    gc.hooks.ui.localMessage = [this](std::string m) { notices.push_back(m); };
    h.plainStore().SetInt(game::StoreKeys::kFavMon, -1);
    h.Step();
  }

  game::Zephlet Mon(int species, int level = 10) {
    return game::Zephlet::Create(*zephlets.Species(species), level, h.engine().random());
  }
  void Fill(int members, int stored = 0) {
    for (int i = 0; i < members; ++i) party().Zephlets.push_back(Mon(i % 4));
    for (int i = 0; i < stored; ++i) party().StorageZephlets.push_back(Mon(i % 4, 3 + i));
  }
  game::ZephletParty& party() { return parts->party; }
  game::PartyScreen& screen() { return *parts->screen; }
  game::CloudMenu& cloud() { return *parts->cloud; }
  int StoredFav() { return h.plainStore().GetInt(game::StoreKeys::kFavMon, -99); }

  testkit::Harness h;
  game::ZephletDatabase zephlets;
  game::GameController& gc;
  std::shared_ptr<game::PartyLinks> links;
  game::World world;
  std::unique_ptr<game::PartyParts> parts;
  std::vector<std::string> notices;
};

}  // namespace partytest
