#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace testkit {

// A headless engine stepped at a fixed frame time. Nothing waits on the wall clock.
class Harness {
 public:
  static constexpr float kFrameTime = 1.f / 60.f;

  explicit Harness(std::unique_ptr<engine::Random> random = nullptr);
  engine::Engine& engine() { return *engine_; }
  platform::HeadlessPlatform& platform() { return platform_; }

  void Step(int frames = 1);
  // Steps until pred holds (checked before each frame); false if maxFrames ran out.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 60 * 60);
  void StepSeconds(float seconds);

  // Error and exception lines logged so far.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  platform::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> errors_;
};

}  // namespace testkit
