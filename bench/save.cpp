// The save of a full game on a database file: SaveAll (the current save kept as the backup,
// every record and the manifest in one transaction) and LoadAll (the manifest checked, every
// record opened and read). The party holds six monsters and the storage cloud a hundred;
// the records of parts still to come are fixtures of their documented sizes. Also the cold
// start of the program up to the title screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Stores.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletSaves.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr const char* kHexKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

std::string Repeat(const std::string& item, int count, char separator) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += separator;
    out += item;
  }
  return out;
}

// Later parts' records at the sizes their formats give a well played game (the life skills
// are the core's own section).
struct Fixture {
  const char* section;
  const char* key;
  std::string record;
};

std::vector<Fixture> LaterRecords() {
  return {
      {"npcs", "NPCData", Repeat(Repeat("12,1", 8, '!'), 6, '#')},
      {"quests", "Quests", Repeat("2,1,0", 40, '!')},
      {"bag", "Inventory", Repeat("i12.5.3", 36, '!')},
      {"chests", "Chests", Repeat(Repeat("i4.20.-1", 20, '!') + "*12.5,40.5", 20, '%')},
      {"cutscenes", "CutScenes", Repeat("1", 60, ',')},
      {"recipes", "Recipes", Repeat("1", 40, ',')},
      {"farm", "Crops", Repeat("3,12.5,40.5,2,1", 200, '!')},
      {"hotBar", "HotBar", "3"},
  };
}

// A game core on a file store with the zephlets' records and the fixtures.
struct SavedGame {
  BenchFolder folder;
  std::unique_ptr<engine::Engine> engine;
  platform::HeadlessPlatform headless;
  engine::Stores stores;
  game::ZephletDatabase db;
  std::vector<game::Zephlet> party, storage;
  std::vector<Fixture> fixtures = LaterRecords();
  game::SaveLoad* saves = nullptr;

  SavedGame() {
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::SeededRandom>(7));
    engine->SetPlatform(&headless);
    stores = engine::Stores::Open(folder.File("save.db"), kHexKey, nullptr);
    db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
    for (int i = 0; i < 106; ++i) {
      const game::ZephletBase& species = *db.Species(i % db.SpeciesCount());
      (i < 6 ? party : storage)
          .push_back(game::Zephlet::CreateNew(species, 10 + i % 40, engine->random(), "6/11/24"));
    }
    game::GameController& gc = game::CreateGameCore(*engine);
    saves = &game::CreateSaveLoad(gc, *stores.secure, *stores.plain);
    game::InstallZephletSaves(*saves, party, storage, db, engine->log());
    for (Fixture& f : fixtures) {
      Fixture* fixture = &f;
      saves->Register(
          {.name = f.section,
           .save = [fixture](game::SaveRecords& r) { r.SetString(fixture->key, fixture->record); },
           .load =
               [fixture](const game::SaveRecords& r) {
                 fixture->record = r.GetString(fixture->key);
               }});
    }
    saves->gameStarted = true;
    saves->SaveAll();
    saves->SaveAll();  // a backup too, as in any game past its first save
  }
};

void BM_SaveAll(benchmark::State& state) {
  SavedGame game;
  for (auto _ : state) {
    if (!game.saves->SaveAll()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

void BM_LoadAll(benchmark::State& state) {
  SavedGame game;
  for (auto _ : state) {
    if (!game.saves->LoadAll()) state.SkipWithError("the load failed");
  }
  state.counters["partyAndStorage"] = static_cast<double>(game.party.size() + game.storage.size());
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

// From nothing to the title screen: the engine, the content, every map, the save's stores
// on a file and the start-up windows; the splash skipped by a key.
void BM_ColdStartToTitle(benchmark::State& state) {
  BenchFolder folder;
  app::Options options;
  options.headless = true;
  options.contentDir = ZEPH_CONTENT_DIR;
  options.storeFile = folder.File("save.db");
  setenv("ZEPHLETS_SAVE_KEY", kHexKey, 1);
  for (auto _ : state) {
    engine::Engine engine(std::make_unique<engine::SeededRandom>(1));
    platform::HeadlessPlatform headless;
    engine.SetPlatform(&headless);
    app::StateDump dump(engine);
    app::GameSetup setup(engine, options);
    std::string error;
    if (!setup.Start(dump, error)) state.SkipWithError(error.c_str());
    engine.Step(1.f / 60);
    engine.input().SetKey(engine::Key::Space, true);
    int frames = 0;
    while (!setup.startUp()->title->gameObject().activeSelf() && frames++ < 600)
      engine.Step(1.f / 60);
    engine.input().SetKey(engine::Key::Space, false);
  }
}
BENCHMARK(BM_ColdStartToTitle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
