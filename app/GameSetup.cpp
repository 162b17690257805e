#include "app/GameSetup.h"

#include <cstdlib>

#include "engine/app/AppServices.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "game/zephlets/PartySpec.h"
#include "game/zephlets/ZephletDump.h"

namespace app {

GameSetup::GameSetup(engine::Engine& engine, const Options& options)
    : engine_(engine), options_(options) {}

GameSetup::~GameSetup() = default;

bool GameSetup::Start(StateDump& dump, std::string& error) {
  engine_.app().SetPlatformType(options_.platform);
  if (!OpenStores(error) || !LoadContent(error) || !MakeParty(error)) return false;
  dump.AddSection([this](engine::JsonWriter& w) {
    w.Key("party");
    game::WriteZephletListDump(party_, w);
  });
  return true;
}

// The save key comes from the environment when set (ZEPHLETS_SAVE_KEY, 64 hex digits),
// otherwise from the key file beside the database.
bool GameSetup::OpenStores(std::string& error) {
  if (options_.storeFile.empty()) {
    stores_ = engine::Stores::InMemory(&engine_.log());
    return true;
  }
  const char* key = std::getenv("ZEPHLETS_SAVE_KEY");
  stores_ = engine::Stores::Open(options_.storeFile, key ? key : "", &engine_.log());
  if (!stores_.secure) {
    error = "cannot open the save store \"" + options_.storeFile + "\" (see the log)";
    return false;
  }
  return true;
}

bool GameSetup::LoadContent(std::string& error) {
  try {
    engine_.input().LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
    zephlets_ =
        std::make_unique<game::ZephletDatabase>(game::ZephletDatabase::Load(ZEPH_CONTENT_DIR));
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool GameSetup::MakeParty(std::string& error) {
  if (options_.party.empty()) return true;
  auto spec = game::PartySpec::Parse(options_.party, *zephlets_);
  if (!spec.Ok()) {
    error = "--party: " + spec.error;
    return false;
  }
  auto now = engine_.app().Now();
  party_ =
      spec.CreateMonsters(engine_.random(), game::FormatCatchDate(now.month, now.day, now.year));
  return true;
}

}  // namespace app
