#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

// Every glyph `advanceRatio * size` wide, lines `lineRatio * size` high.
class FixedTextMeasurer : public TextMeasurer {
 public:
  explicit FixedTextMeasurer(float advanceRatio = 0.5f, float lineRatio = 1.25f)
      : advanceRatio_(advanceRatio), lineRatio_(lineRatio) {}
  float Advance(char32_t, float size) const override { return size * advanceRatio_; }
  float LineHeight(float size) const override { return size * lineRatio_; }

 private:
  float advanceRatio_;
  float lineRatio_;
};

}  // namespace engine
