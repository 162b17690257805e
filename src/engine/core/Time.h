#pragma once

#include <cstdint>

namespace engine {

// Frame time: scaled time drives game waits and tweens, real time drives typing and fades
// that must not slow down with the game.
class Time {
 public:
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  int64_t frameCount = 0;

  // Called once at the start of each frame with the real time that passed.
  void BeginFrame(float realDelta);
};

}  // namespace engine
