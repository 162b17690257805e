/*
 * Starts the game once for each stored battle speed and checks the multiplier the battle receives:
 * one over the speed, or 1 when nothing is stored. The value is written straight into the store
 * file before GameSetup starts on that same file. The process id in the folder's name keeps
 * parallel runs apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/store/Stores.h"
#include "game/battle/BattleSystem.h"
#include "game/core/StoreKeys.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;

// The player's battle speed setting is a float: a fractional one reaches the battle as it is.
TEST(GameSetupSettings, TheStoredBattleSpeedSetsTheBattlesPace) {
  const fs::path dir =
      fs::temp_directory_path() / ("zeph_setup_" + std::to_string(getpid()) + "_bspeed");
  struct Case {
    std::optional<float> stored;
    float multiplier;
  };
  for (const Case& c : {Case{std::nullopt, 1.f}, Case{2.f, 0.5f}, Case{1.5f, 1.f / 1.5f}}) {
    // Each case begins with an empty folder, so the speed of the case before cannot leak in.
    fs::remove_all(dir);
    fs::create_directories(dir);
    testkit::Harness h;
    app::Options options;
    options.headless = true;
    options.newGame = true;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.storeFile = (dir / "save.db").string();
    if (c.stored) {
      const char* key = std::getenv("ZEPHLETS_SAVE_KEY");  // as the game opens it
      // Lives only inside this block, so it is gone before GameSetup is built.
      engine::Stores stores =
          engine::Stores::Open(options.storeFile, key ? key : "", &h.engine().log());
      ASSERT_TRUE(stores.plain->SetFloat(game::StoreKeys::kBattleSpeed, *c.stored));
    }
    app::StateDump dump(h.engine());
    app::GameSetup setup(h.engine(), options);
    std::string error;
    ASSERT_TRUE(setup.Start(dump, error)) << error;
    ASSERT_NE(setup.battle(), nullptr);
    EXPECT_FLOAT_EQ(setup.battle()->speedMultiplier, c.multiplier) << c.stored.value_or(0);
  }
  fs::remove_all(dir);
}

}  // namespace
