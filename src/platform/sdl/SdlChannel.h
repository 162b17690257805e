#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

// One colour channel of the models (0..1, clamped) as SDL's byte.
inline Uint8 SdlChannel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

}  // namespace platform
