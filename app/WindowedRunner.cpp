#include "app/WindowedRunner.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/GameSetup.h"
#include "app/InputRecorder.h"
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
  // A window leaves its picture up while nothing changes; a screenshot run draws every frame.
  o.keepUnchangedFrames = !o.offscreen;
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

// The input script plays in the window as it does headless, one simulation step per
// scripted frame, in real time; "dump NAME.png" takes a screenshot there, any other name
// writes the state dump. A scripted "close" ends the run, as headless.
bool PlayScript(engine::Engine& engine, platform::SdlPlatform& sdl, const StateDump& dump,
                const Options& options, InputRecorder* recorder, bool& closed, std::string& error) {
  if (options.inputFile.empty()) return true;
  platform::InputScript script;
  if (!ScriptPlayer::ReadFile(options.inputFile, script)) {
    error = script.error;
    return false;
  }
  ScriptPlayer player(engine, [&] { sdl.Run(engine, 1); });
  if (recorder) player.onAction = [recorder](const auto& c) { recorder->NoteAction(c); };
  auto dumpAt = [&](const std::string& file) {
    const bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    std::string ignored;
    return png ? sdl.SaveScreenshot(file) : dump.WriteFile(file, ignored);
  };
  if (player.Play(script, dumpAt, error)) {
    closed = player.closed();
    return true;
  }
  error = options.inputFile + ":" + error;
  return false;
}

// The header of a recording: how to replay it.
std::string RecordingHeader(unsigned long long seed) {
  const std::string s = std::to_string(seed);
  return "# Inputs of a zephlets session, one simulation step a frame. Replay it with the\n"
         "# options the session was started with and its seed:\n"
         "#   zephlets --headless --seed " +
         s + " [the same game options] --input THIS_FILE\n";
}

// Between the engine and the window when --record is given.
std::unique_ptr<InputRecorder> StartRecording(engine::Engine& engine, platform::SdlPlatform& sdl,
                                              const Options& options, unsigned long long seed,
                                              std::string& error) {
  if (options.recordFile.empty()) return nullptr;
  auto recorder = std::make_unique<InputRecorder>(engine, sdl);
  if (!recorder->Open(options.recordFile, RecordingHeader(seed), error)) return nullptr;
  engine.SetPlatform(recorder.get());
  return recorder;
}

// What is left of --frames after the script (all of it, or until quit, without one).
int FramesLeft(engine::Engine& engine, const Options& options) {
  if (options.frames < 0) return options.screenshotFile.empty() ? -1 : 1;
  const int ran = static_cast<int>(engine.time().frameCount);
  return std::max(options.frames - ran, options.screenshotFile.empty() ? 0 : 1);
}

}  // namespace

int RunWindowed(const Options& options) {
  const unsigned long long seed =
      options.seedGiven ? options.seed : static_cast<unsigned long long>(std::time(nullptr));
  engine::Engine engine(std::make_unique<engine::SeededRandom>(seed));
  EchoLog(engine, options);
  platform::SdlPlatform sdl;
  if (!sdl.Init(SdlOptionsFor(options), engine)) return Fail("cannot open the window (see above)");
  int code = 0;
  {
    std::string error;
    std::unique_ptr<InputRecorder> recorder = StartRecording(engine, sdl, options, seed, error);
    StateDump dump(engine);
    Options withStore = options;
    withStore.storeFile = SaveFile(options);
    GameSetup game(engine, withStore);
    bool closed = false;
    if (!error.empty() || !game.Start(dump, error) ||
        !PlayScript(engine, sdl, dump, options, recorder.get(), closed, error)) {
      code = Fail(error);
    } else {
      if (!closed) sdl.Run(engine, FramesLeft(engine, options));
      if (!options.screenshotFile.empty() && !sdl.SaveScreenshot(options.screenshotFile))
        code = Fail("cannot write the screenshot");
    }
    if (code == 0 && !options.dumpFile.empty() && !dump.WriteFile(options.dumpFile, error))
      code = Fail(error);
    if (recorder && !recorder->Finish(error) && code == 0) code = Fail(error);
    engine.SetPlatform(&sdl);
  }
  sdl.Shutdown();
  return code;
}

}  // namespace app
