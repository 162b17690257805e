#include "app/WindowedRunner.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "app/GameSetup.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlUserFolder.h"

namespace app {

namespace {

platform::SdlOptions SdlOptionsFor(const Options& options) {
  platform::SdlOptions o;
  o.platform = options.platform;
  o.contentDir = options.contentDir;
  o.fontFile = options.fontFile;
  // A screenshot is taken from a hidden window stepped at a fixed 1/60 s, so the same
  // command always gives the same picture.
  o.offscreen = !options.screenshotFile.empty();
  return o;
}

// The player's save database lives in the user's data folder unless the tester names one; a
// screenshot run keeps its store in memory and never touches the player's save.
std::string SaveFile(const Options& options) {
  if (!options.storeFile.empty() || !options.screenshotFile.empty()) return options.storeFile;
  std::string folder = platform::UserDataFolder();
  return folder.empty() ? std::string() : folder + "save.db";
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "zephlets: %s\n", message.c_str());
  return 2;
}

// A screenshot of a moment of play: the input script runs first, one frame at a time, then
// the frames asked for.
bool PlayScript(const Options& options, engine::Engine& engine, platform::SdlPlatform& sdl,
                StateDump& dump, std::string& error) {
  if (options.inputFile.empty()) return true;
  std::ifstream in(options.inputFile);
  if (!in) {
    error = "cannot read the input script " + options.inputFile;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  platform::InputScript script =
      platform::ParseInputScript(text.str(), options.inputFile, ScriptPlayer::IsKeyName);
  if (!script.ok()) {
    error = script.error;
    return false;
  }
  ScriptPlayer player(engine, [&] { sdl.Run(engine, 1); });
  std::string ignored;
  auto dumpAt = [&](const std::string& file) { return dump.WriteFile(file, ignored); };
  if (!player.Play(script, dumpAt, error)) {
    error = options.inputFile + ":" + error;
    return false;
  }
  return true;
}

}  // namespace

int RunWindowed(const Options& options) {
  engine::Engine engine(std::make_unique<engine::SeededRandom>(
      options.seedGiven ? options.seed : static_cast<unsigned long long>(std::time(nullptr))));
  EchoLog(engine, options);
  platform::SdlPlatform sdl;
  if (!sdl.Init(SdlOptionsFor(options), engine)) return Fail("cannot open the window (see above)");
  int code = 0;
  {
    StateDump dump(engine);
    Options withStore = options;
    withStore.storeFile = SaveFile(options);
    GameSetup game(engine, withStore);
    std::string error;
    if (!game.Start(dump, error)) {
      code = Fail(error);
    } else if (!options.screenshotFile.empty()) {
      if (!PlayScript(options, engine, sdl, dump, error)) {
        code = Fail(error);
      } else {
        sdl.Run(engine, options.frames > 0 ? options.frames : 1);
        if (!sdl.SaveScreenshot(options.screenshotFile)) code = Fail("cannot write the screenshot");
      }
    } else {
      sdl.Run(engine, options.frames);
    }
    if (code == 0 && !options.dumpFile.empty() && !dump.WriteFile(options.dumpFile, error))
      code = Fail(error);
  }
  sdl.Shutdown();
  return code;
}

}  // namespace app
