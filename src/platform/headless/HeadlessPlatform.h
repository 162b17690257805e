#pragma once

#include "engine/Engine.h"

namespace platform {

// A back end with no window: draws nothing, plays nothing. Tests and the headless runner
// step the engine with a fixed frame time through it.
class HeadlessPlatform : public engine::Platform {
 public:
  void PollEvents(engine::Engine&) override {}
  void Render(engine::Engine&) override { ++framesRendered_; }
  long framesRendered() const { return framesRendered_; }

 private:
  long framesRendered_ = 0;
};

}  // namespace platform
