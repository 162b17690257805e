#include "app/WindowedRunner.h"

#include <cstdio>
#include <ctime>

#include "app/GameSetup.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "platform/sdl/SdlPlatform.h"

namespace app {

namespace {

platform::SdlOptions SdlOptionsFor(const Options& options) {
  platform::SdlOptions o;
  o.platform = options.platform;
  o.contentDir = ZEPH_CONTENT_DIR;
  // A screenshot is taken from a hidden window stepped at a fixed 1/60 s, so the same
  // command always gives the same picture.
  o.offscreen = !options.screenshotFile.empty();
  return o;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "zephlets: %s\n", message.c_str());
  return 2;
}

}  // namespace

int RunWindowed(const Options& options) {
  engine::Engine engine(std::make_unique<engine::SeededRandom>(
      options.seedGiven ? options.seed : static_cast<unsigned long long>(std::time(nullptr))));
  engine.log().SetEcho(true);
  platform::SdlPlatform sdl;
  if (!sdl.Init(SdlOptionsFor(options), engine)) return Fail("cannot open the window (see above)");
  int code = 0;
  {
    StateDump dump(engine);
    GameSetup game(engine, options);
    std::string error;
    if (!game.Start(dump, error)) {
      code = Fail(error);
    } else if (!options.screenshotFile.empty()) {
      sdl.Run(engine, options.frames > 0 ? options.frames : 1);
      if (!sdl.SaveScreenshot(options.screenshotFile)) code = Fail("cannot write the screenshot");
    } else {
      sdl.Run(engine, options.frames);
    }
  }
  sdl.Shutdown();
  return code;
}

}  // namespace app
