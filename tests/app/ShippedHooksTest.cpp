#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "game/core/GameController.h"
#include "game/core/PendingHooks.h"
#include "game/core/SaveLoad.h"
#include "testkit/Harness.h"

namespace {

bool Pending(const std::string& name) {
  return std::find(std::begin(game::kPendingHooks), std::end(game::kPendingHooks), name) !=
         std::end(game::kPendingHooks);
}

// The game as the executable sets it up, windowed or headless, on each platform: every hook is
// plugged but those that wait for a part not built yet. A wiring slip fails here by name;
// so does a part that plugged its hooks without taking them off the pending list. The save's
// sections count as hooks of their own ("save.<section>").
class ShippedHooks : public ::testing::TestWithParam<engine::PlatformType> {};

TEST_P(ShippedHooks, OnlyThePendingHooksAreUnplugged) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = true;
  options.platform = GetParam();
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  h.Step();  // the controller's first frame: its set-up is complete
  ASSERT_NE(setup.controller(), nullptr);

  std::vector<std::string> unplugged = setup.controller()->hooks.UnpluggedHooks();
  ASSERT_NE(game::SaveLoad::sl, nullptr);
  for (std::string& section : game::SaveLoad::sl->MissingSections())
    unplugged.push_back(std::move(section));
  for (const std::string& name : unplugged) {
    EXPECT_TRUE(Pending(name)) << name << " is unplugged in the shipped game";
  }
  for (std::string_view pending : game::kPendingHooks) {
    EXPECT_NE(std::find(unplugged.begin(), unplugged.end(), pending), unplugged.end())
        << pending << " is plugged now: take it off the pending list";
  }
  // The hooks kept on components are in the check: each part listed its components.
  const game::ComponentHooks& components = setup.controller()->hooks.components;
  for (const char* set : {"playerController", "playerMovement", "playerAnimator", "mapManager",
                          "mapArea", "window", "battleSystem", "battleDialogueBox"}) {
    EXPECT_TRUE(components.Has(set)) << set << " is not listed";
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShippedHooks,
                         ::testing::Values(engine::PlatformType::PC, engine::PlatformType::Mobile,
                                           engine::PlatformType::Watch));

}  // namespace
