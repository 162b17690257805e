#pragma once

#include <string_view>

namespace engine {

// Glyph metrics for laying out text: the headless build uses a fixed advance, the SDL build
// the real font's. Sizes and results are in reference pixels.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Advance(char32_t codepoint, float size) const = 0;
  virtual float LineHeight(float size) const = 0;
  // Width of plain UTF-8 text (no tags) on one line.
  float Width(std::string_view utf8, float size) const;
};

}  // namespace engine
