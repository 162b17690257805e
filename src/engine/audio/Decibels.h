#pragma once

namespace engine {

// Mixer levels: -80 dB and below is silence, 0 dB is unchanged, dB = 20 * log10(linear).
constexpr float kSilentDecibels = -80.f;
float DecibelsToLinear(float dB);
float LinearToDecibels(float linear);

}  // namespace engine
