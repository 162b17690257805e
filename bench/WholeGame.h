#pragma once

// The game as the executable builds it, headless, on a save in a scratch folder: the
// benchmarks that play whole days start from here and add their own options first.
#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bench {

struct WholeGame {
  static constexpr const char* kHexKey =
      "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

  BenchFolder folder;
  app::Options options;
  engine::Engine engine{std::make_unique<engine::SeededRandom>(3)};
  platform::HeadlessPlatform headless;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;

  WholeGame() {
    options.headless = true;
    options.newGame = true;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.storeFile = folder.File("save.db");
  }

  // After the options are set: a game that cannot start stops the benchmark.
  void Start() {
    setenv("ZEPHLETS_SAVE_KEY", kHexKey, 1);
    engine.SetPlatform(&headless);
    dump = std::make_unique<app::StateDump>(engine);
    setup = std::make_unique<app::GameSetup>(engine, options);
    std::string error;
    if (!setup->Start(*dump, error)) std::abort();
  }
};

}  // namespace bench
