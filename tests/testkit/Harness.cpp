/*
 * Drives a headless engine frame by frame for tests. Input calls only hand new state to the
 * engine; stepping it is what runs frames. The stores outlive each engine, while platform, engine
 * and audio are rebuilt together by StartEngine.
 */
#include "testkit/Harness.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"

namespace testkit {

Harness::Harness(std::unique_ptr<engine::Random> random) {
  stores_ = engine::Stores::InMemory(nullptr);
  StartEngine(std::move(random));
}

Harness::~Harness() {
  engine_.reset();  // objects may still write to the stores and play sounds while they go
  audio_.reset();
}

void Harness::StartEngine(std::unique_ptr<engine::Random> random) {
  platform_ = std::make_unique<platform::HeadlessPlatform>();
  engine_ = std::make_unique<engine::Engine>(std::move(random));
  engine_->SetPlatform(platform_.get());
  audio_ = std::make_unique<platform::HeadlessAudio>(*engine_);
  engine_->audio().SetBackend(audio_.get());
  engine_->log().AddListener([this](const engine::LogEntry& e) {
    if (e.level >= engine::LogLevel::Error) errors_.push_back(e.message);
  });
  stores_.plain->SetLog(&engine_->log());
}

void Harness::Restart(std::unique_ptr<engine::Random> random) {
  Close();
  Step();
  // The stores outlive this engine, so their pointer to its log must be cleared before the engine
  // is destroyed.
  stores_.plain->SetLog(nullptr);
  engine_.reset();
  audio_.reset();
  StartEngine(std::move(random));
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrameTime);
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  // The last frame may have made pred true, so it is tested once more; with maxFrames 0 this is
  // the only test.
  return pred();
}

void Harness::StepSeconds(float seconds) {
  // The small subtraction absorbs float error before rounding up: 0.5 s gives 30 frames, and 0.51
  // s (30.6) gives 31.
  Step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f)));
}

void Harness::SetKey(engine::Key key, bool down) {
  engine_->input().SetKey(key, down);
}

void Harness::Tap(engine::Key key) {
  Hold(key, 1);
}

void Harness::Hold(engine::Key key, int frames) {
  Press(key);
  Step(frames);
  Release(key);
}

void Harness::Pointer(int id, engine::Vec2 referencePixels, bool down) {
  engine_->input().SetPointer(id, referencePixels, down);
}

void Harness::SetDate(engine::LocalDate date) {
  engine_->app().SetDateProvider([date] { return date; });
}

}  // namespace testkit
