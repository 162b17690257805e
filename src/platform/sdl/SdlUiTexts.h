#pragma once

namespace engine {
class TextMeasurer;
class UiRect;
class UiText;
}  // namespace engine

namespace platform {

class SdlTextAtlas;

// Draws ui texts glyph by glyph from the atlas: laid out with the same measurer the model
// wraps with, aligned in the rect, coloured by tags, cut at the reveal and, when truncating,
// at the lines that fit.
class SdlUiTexts {
 public:
  explicit SdlUiTexts(SdlTextAtlas& atlas) : atlas_(atlas) {}

  void Draw(engine::UiText& text, const engine::UiRect& rect, float canvasScale,
            const engine::TextMeasurer& measurer);

 private:
  SdlTextAtlas& atlas_;
};

}  // namespace platform
