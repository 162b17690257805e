/*
 * Computes where a partly filled sprite goes and how a sprite fits a rect with its shape kept;
 * both are plain calculations that change no state and draw nothing.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace engine {

UiImage::FillResult UiImage::Fill(const UiRectF& rect) const {
  FillResult r{rect, {0, 0, 1, 1}};
  if (type != UiImageType::Filled) return r;
  float t = std::clamp(fillAmount, 0.f, 1.f);
  if (fillMethod == UiFillMethod::Horizontal) {
    r.dest.width = rect.width * t;
    r.source.width = t;
    // Shifting both origins keeps the sprite still while it is uncovered: at t 0.25 in a rect 100
    // wide at x 0, dest starts at 75 and source at 0.75.
    if (fillFromEnd) {
      r.dest.x = rect.Right() - r.dest.width;
      r.source.x = 1 - t;
    }
  } else {
    r.dest.height = rect.height * t;
    r.source.height = t;
    if (fillFromEnd) {
      r.dest.y = rect.Bottom() - r.dest.height;
      r.source.y = 1 - t;
    }
  }
  return r;
}

UiRectF UiImage::FitAspect(const UiRectF& rect, float spriteWidth, float spriteHeight) {
  if (spriteWidth <= 0 || spriteHeight <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The tighter axis decides: 32x16 in 100x100 takes 3.125 over 6.25, giving 100x50 with 25 above
  // and below.
  float s = std::min(rect.width / spriteWidth, rect.height / spriteHeight);
  float w = spriteWidth * s;
  float h = spriteHeight * s;
  return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

}  // namespace engine
