#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

bool ListsHook(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Only the core and the world: the player walks, the world's hooks are plugged, and the
// parts left out leave their hooks unplugged and their entries empty.
TEST(PartInstall, TheCoreAndTheWorldAloneRunTheGame) {
  testkit::Harness h;
  game::PartContext parts(h.engine());
  parts.contentDir = ZEPH_CONTENT_DIR;
  int dumped = 0;
  parts.addDump = [&dumped](game::PartContext::DumpSection) { ++dumped; };
  // The maps place trainers and pickups: the parts left out only declare those types.
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  ASSERT_TRUE(
      game::InstallParts(parts, {{"core", game::InstallCore}, {"world", game::InstallWorld}}))
      << parts.error;
  ASSERT_NE(parts.player, nullptr);
  ASSERT_NE(parts.maps, nullptr);
  EXPECT_NE(parts.camera, nullptr);
  EXPECT_EQ(parts.saves, nullptr) << "no stores, no save manager";
  EXPECT_EQ(parts.battle, nullptr);
  EXPECT_EQ(parts.items, nullptr);
  EXPECT_EQ(dumped, 2);

  game::SetUpNewGameCore(*parts.controller);
  h.Step();
  const float startX = parts.player->gameObject().Position().x;
  h.Hold(engine::Key::Right, 30);
  h.Step(20);
  EXPECT_GT(parts.player->gameObject().Position().x, startX);

  const std::vector<std::string> unplugged = parts.controller->hooks.UnpluggedHooks();
  EXPECT_FALSE(ListsHook(unplugged, "world.setMap"));
  EXPECT_FALSE(ListsHook(unplugged, "playerMovement.stopStepSound"));
  EXPECT_TRUE(ListsHook(unplugged, "battle.startWildBattle"));
  EXPECT_TRUE(ListsHook(unplugged, "audio.setAudio"));
}

// The first part that fails stops the list and says why; the parts after it never run.
TEST(PartInstall, AFailingPartStopsTheListWithItsReason) {
  testkit::Harness h;
  game::PartContext parts(h.engine());
  parts.contentDir = ZEPH_CONTENT_DIR;
  parts.mapId = 999;
  bool after = false;
  parts.addDump = [&after](game::PartContext::DumpSection) { after = true; };
  std::vector<game::PartStep> steps = {{"core", game::InstallCore}, {"world", game::InstallWorld}};
  gametest::DeclareObjectTypesOfEveryPart(h.engine());
  EXPECT_FALSE(game::InstallParts(parts, steps));
  EXPECT_NE(parts.error.find("no map with id 999"), std::string::npos) << parts.error;
  EXPECT_EQ(parts.player, nullptr);

  game::PartContext quiet(h.engine());
  EXPECT_FALSE(game::InstallParts(quiet, {{"silent", [](game::PartContext&) { return false; }}}));
  EXPECT_EQ(quiet.error, "silent could not be installed");
}

}  // namespace
