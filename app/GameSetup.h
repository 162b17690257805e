#pragma once

#include <string>

#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/Engine.h"

namespace app {

// Builds the game in an engine from the command line and adds the game's dump sections.
class GameSetup {
 public:
  GameSetup(engine::Engine& engine, const Options& options) : engine_(engine), options_(options) {}
  // False with a message when an option names something that does not exist.
  bool Start(StateDump& dump, std::string& error);

 private:
  engine::Engine& engine_;
  const Options& options_;
};

}  // namespace app
