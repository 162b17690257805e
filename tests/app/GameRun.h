#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/input/Key.h"
#include "game/core/GameController.h"
#include "game/party/ZephletParty.h"
#include "game/world/PlayerController.h"
#include "testkit/Harness.h"

namespace apptest {

// A tester's new game built in process as the executable builds it: `configure` sets where
// and when it starts; the sounds the audio hook is asked for are kept by their number in the
// sound list. Half a second runs before the test takes over.
struct GameRun {
  explicit GameRun(const std::function<void(app::Options&)>& configure) {
    options.headless = true;
    options.newGame = true;
    options.contentDir = ZEPH_CONTENT_DIR;
    configure(options);
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    if (!started) return;
    setup->controller()->hooks.audio.playSound = [this](int index, bool) {
      sounds.push_back(index);
    };
    h.Step(30);
  }
  game::ZephletParty& party() {
    return *game::PlayerController::Instance->gameObject().GetComponent<game::ZephletParty>();
  }
  void Press(engine::Key key, int framesAfter) {
    h.Tap(key);
    h.Step(framesAfter);
  }
  bool Heard(int sound) const {
    for (const int s : sounds)
      if (s == sound) return true;
    return false;
  }

  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  std::vector<int> sounds;
  bool started = false;
};

}  // namespace apptest
