#include "app/WindowedRunner.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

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

// The input script plays in the window as it does headless, one real frame per scripted
// frame; "dump NAME.png" takes a screenshot there, any other name writes the state dump.
bool PlayScript(engine::Engine& engine, platform::SdlPlatform& sdl, const StateDump& dump,
                const Options& options, std::string& error) {
  if (options.inputFile.empty()) return true;
  platform::InputScript script;
  if (!ScriptPlayer::ReadFile(options.inputFile, script)) {
    error = script.error;
    return false;
  }
  ScriptPlayer player(engine, [&] { sdl.Run(engine, 1); });
  auto dumpAt = [&](const std::string& file) {
    const bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    std::string ignored;
    return png ? sdl.SaveScreenshot(file) : dump.WriteFile(file, ignored);
  };
  if (player.Play(script, dumpAt, error)) return true;
  error = options.inputFile + ":" + error;
  return false;
}

// What is left of --frames after the script (all of it, or until quit, without one).
int FramesLeft(engine::Engine& engine, const Options& options) {
  if (options.frames < 0) return options.screenshotFile.empty() ? -1 : 1;
  const int ran = static_cast<int>(engine.time().frameCount);
  return std::max(options.frames - ran, options.screenshotFile.empty() ? 0 : 1);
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
    if (!game.Start(dump, error) || !PlayScript(engine, sdl, dump, options, error)) {
      code = Fail(error);
    } else {
      sdl.Run(engine, FramesLeft(engine, options));
      if (!options.screenshotFile.empty() && !sdl.SaveScreenshot(options.screenshotFile))
        code = Fail("cannot write the screenshot");
    }
    if (code == 0 && !options.dumpFile.empty() && !dump.WriteFile(options.dumpFile, error))
      code = Fail(error);
  }
  sdl.Shutdown();
  return code;
}

}  // namespace app
