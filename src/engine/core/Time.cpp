/*
 * Advances the scaled and real clocks by one frame, counting a negative delta or scale as zero.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realDelta) {
  unscaledDeltaTime = std::max(0.f, realDelta);
  deltaTime = unscaledDeltaTime * std::max(0.f, timeScale);
  time += deltaTime;
  unscaledTime += unscaledDeltaTime;
  ++frameCount;
}

}  // namespace engine
