/*
 * Metrics are held at the atlas's base pixel size and scale linearly, so a size of twice
 * kBasePixels doubles both.
 */
#include "platform/sdl/SdlTextMeasurer.h"

#include "platform/sdl/SdlTextAtlas.h"

namespace platform {

float SdlTextMeasurer::Advance(char32_t codepoint, float size) const {
  return atlas_.Get(codepoint).advance * size / SdlTextAtlas::kBasePixels;
}

float SdlTextMeasurer::LineHeight(float size) const {
  return atlas_.lineHeight() * size / SdlTextAtlas::kBasePixels;
}

}  // namespace platform
