#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSetup.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "platform/headless/HeadlessPlatform.h"

namespace app {

namespace {

constexpr float kFrameTime = engine::Engine::kFixedStep;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "zephlets: %s\n", message.c_str());
  return 2;
}

// The watch has a square screen of its own (the window's 512 pixels), so its layout and the
// script's pointer positions are the real watch's; the other layouts keep the 16:9 screen.
void FitScreen(engine::Engine& engine, platform::HeadlessPlatform& headless,
               engine::PlatformType type) {
  if (type != engine::PlatformType::Watch) return;
  constexpr int kWatchSide = 512;
  headless.SetWindowSize(kWatchSide, kWatchSide);
  headless.SetUiFollowsWindow(true);
  engine.ui().SetScreenSize(kWatchSide, kWatchSide);
}

}  // namespace

int RunHeadless(const Options& options) {
  platform::InputScript script;
  if (!options.inputFile.empty() && !ScriptPlayer::ReadFile(options.inputFile, script)) {
    return Refuse(script.error);
  }
  engine::Engine engine(std::make_unique<engine::SeededRandom>(options.seed));
  EchoLog(engine, options);
  platform::HeadlessPlatform headless;
  engine.SetPlatform(&headless);
  FitScreen(engine, headless, options.platform);
  StateDump dump(engine);
  GameSetup game(engine, options);
  std::string error;
  if (!game.Start(dump, error)) return Refuse(error);

  ScriptPlayer player(engine, [&] { engine.Step(kFrameTime); });
  std::string ignored;
  auto dumpAt = [&](const std::string& file) { return dump.WriteFile(file, ignored); };
  if (!player.Play(script, dumpAt, error)) return Refuse(options.inputFile + ":" + error);
  int frames = options.frames >= 0 ? options.frames : (options.inputFile.empty() ? 60 : 0);
  // A closed application plays no further frame.
  while (!player.closed() && engine.time().frameCount < frames) engine.Step(kFrameTime);
  if (!options.dumpFile.empty() && !dump.WriteFile(options.dumpFile, error)) return Refuse(error);
  return 0;
}

}  // namespace app
