#pragma once

#include "engine/ui/TextMeasurer.h"

namespace platform {

class SdlTextAtlas;

// Text metrics from the interface font, so wrapping matches what is drawn.
class SdlTextMeasurer : public engine::TextMeasurer {
 public:
  explicit SdlTextMeasurer(SdlTextAtlas& atlas) : atlas_(atlas) {}
  float Advance(char32_t codepoint, float size) const override;
  float LineHeight(float size) const override;

 private:
  SdlTextAtlas& atlas_;
};

}  // namespace platform
