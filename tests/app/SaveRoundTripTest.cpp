#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/input/Key.h"
#include "engine/store/SecureStore.h"
#include "game/core/GameController.h"
#include "game/core/PassOut.h"
#include "game/core/SaveGenerations.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "testkit/Harness.h"

namespace {

// Every record of the current save, opened (the sealed bytes differ by their nonce).
std::map<std::string, std::string> Records(engine::SecureStore& secure) {
  std::map<std::string, std::string> out;
  const auto check = game::SaveGenerations(secure).Current();
  EXPECT_EQ(check.state, game::SaveGenerations::State::Sound) << check.problem;
  for (const std::string& key : check.manifest.keys) {
    EXPECT_TRUE(secure.Copy(key, "RoundTrip/" + key)) << key;
    out[key] = "";
    // Read back in the type it was written with.
    try {
      out[key] = secure.GetString("RoundTrip/" + key, "");
    } catch (const std::exception&) {
      out[key] = std::to_string(secure.GetInt("RoundTrip/" + key, 0));
    }
    secure.Delete("RoundTrip/" + key);
  }
  return out;
}

// The game as the executable sets it up, played a little: saving, loading and saving again
// writes every record byte for byte as before.
TEST(SaveRoundTrip, SaveLoadSaveGivesTheSameRecords) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = true;
  options.party = "tindle:5,bouldrum:12";
  options.time = "21:35";
  options.day = "36";
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  h.Hold(engine::Key::D, 20);
  h.Step(10);
  game::SaveLoad& saves = *setup.saves();
  ASSERT_TRUE(saves.SaveAll());
  const auto first = Records(saves.secure());
  EXPECT_GT(first.at("CurrMons").size(), 40u) << "the party was saved";
  ASSERT_TRUE(saves.LoadAll());
  ASSERT_TRUE(saves.SaveAll());
  EXPECT_EQ(Records(saves.secure()), first);
}

// A load replaces what is there: loading twice gives the same game, and loading the backup
// after a save with a pack on the ground takes the pack away again.
TEST(SaveRoundTrip, ALoadReplacesWhatAnEarlierLoadLeft) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = true;
  options.party = "tindle:5";
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  h.Step(5);
  game::SaveLoad& saves = *setup.saves();
  ASSERT_TRUE(saves.SaveAll());
  const auto withoutPack = Records(saves.secure());
  setup.controller()->passOut().SpawnDeathPack("", "46.5,14.5");
  ASSERT_TRUE(saves.SaveAll());
  const auto withPack = Records(saves.secure());
  ASSERT_NE(withPack.at(game::StoreKeys::kDeathPos), "");

  ASSERT_TRUE(saves.LoadAll());
  const std::string once = dump.Write();
  ASSERT_TRUE(saves.LoadAll());
  EXPECT_EQ(dump.Write(), once);

  ASSERT_TRUE(saves.RestoreBackup());
  ASSERT_TRUE(saves.LoadAll());
  ASSERT_TRUE(saves.SaveAll());
  EXPECT_EQ(Records(saves.secure()), withoutPack);
}

}  // namespace
