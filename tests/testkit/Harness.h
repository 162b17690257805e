#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Key.h"
#include "engine/store/Stores.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessPlatform.h"

namespace testkit {

// A headless engine stepped at a fixed frame time, with injected input, randomness and date,
// stores in memory that survive a restart, and simulated pause and close. Nothing waits on
// the wall clock.
class Harness {
 public:
  static constexpr float kFrameTime = 1.f / 60.f;

  explicit Harness(std::unique_ptr<engine::Random> random = nullptr);
  ~Harness();

  engine::Engine& engine() { return *engine_; }
  platform::HeadlessPlatform& platform() { return *platform_; }
  // What was played: clips, groups, loops, volumes.
  platform::HeadlessAudio& audio() { return *audio_; }
  engine::PlainStore& plainStore() { return *stores_.plain; }
  engine::SecureStore& secureStore() { return *stores_.secure; }

  void Step(int frames = 1);
  // Steps until pred holds (checked before each frame); false if maxFrames ran out.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 60 * 60);
  void StepSeconds(float seconds);

  // Input as a player gives it: the change counts from the next frame on.
  void Press(engine::Key key) { SetKey(key, true); }
  void Release(engine::Key key) { SetKey(key, false); }
  void Tap(engine::Key key);               // down for one frame
  void Hold(engine::Key key, int frames);  // down for that many frames
  void Pointer(int id, engine::Vec2 referencePixels, bool down);

  void SetDate(engine::LocalDate date);
  void Pause(bool paused) { engine_->app().NotifyPause(paused); }
  void Close() { engine_->app().NotifyClose(); }

  // Ends this engine as closing the program would, and starts a fresh one on the same stores,
  // as the next launch of the game would find them. setUp runs on the new engine.
  void Restart(std::unique_ptr<engine::Random> random = nullptr);

  // Error and exception lines logged so far (across restarts).
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void SetKey(engine::Key key, bool down);
  void StartEngine(std::unique_ptr<engine::Random> random);

  engine::Stores stores_;
  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<platform::HeadlessAudio> audio_;
  std::vector<std::string> errors_;
};

}  // namespace testkit
