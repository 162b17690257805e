#include "testkit/Harness.h"

#include <cmath>

namespace testkit {

Harness::Harness(std::unique_ptr<engine::Random> random)
    : engine_(std::make_unique<engine::Engine>(std::move(random))) {
  engine_->SetPlatform(&platform_);
  engine_->log().AddListener([this](const engine::LogEntry& e) {
    if (e.level != engine::LogLevel::Info) errors_.push_back(e.message);
  });
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrameTime);
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

void Harness::StepSeconds(float seconds) {
  Step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4f)));
}

}  // namespace testkit
