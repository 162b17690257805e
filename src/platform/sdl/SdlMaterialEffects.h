#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace platform {

// Without shaders, a material value shows as a tinted glow drawn over the sprite (added
// light) and as a fade of the sprite itself.
struct SdlMaterialEffect {
  engine::Color glow = engine::Color::Clear();  // added at the value's strength
  float fade = 0;                               // alpha lost at full strength
};

// Nothing (no glow, no fade) for names without a look.
SdlMaterialEffect MaterialEffectFor(std::string_view property);

}  // namespace platform
