#pragma once

#include <SDL.h>

#include "platform/sdl/SdlTextLines.h"

namespace engine {
class TextMeasurer;
class UiRect;
class UiText;
}  // namespace engine

namespace platform {

class SdlTextAtlas;

// Draws ui texts line by line: laid out with the same measurer the model wraps with, at a
// whole number of window pixels per font pixel (the nearest to the text's size, the layout
// rect resized by the same ratio so wrapping still fits), aligned in the rect, cut at the
// reveal and, when truncating, at the lines that fit. Lines come from the line cache.
class SdlUiTexts {
 public:
  SdlUiTexts(SDL_Renderer* renderer, SdlTextAtlas& atlas) : lines_(renderer, atlas) {}

  void Draw(engine::UiText& text, const engine::UiRect& rect, float canvasScale,
            const engine::TextMeasurer& measurer);
  void EndFrame() { lines_.EndFrame(); }
  const SdlTextLines& lines() const { return lines_; }

  // Window pixels per font pixel for a text of fontSize drawn at `windowPerUnit`.
  static int WholeScale(float fontSize, float windowPerUnit);

 private:
  SdlTextLines lines_;
};

}  // namespace platform
