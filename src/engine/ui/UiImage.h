#pragma once

#include <string>

#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class UiImageType { Simple, Sliced, Filled };
enum class UiFillMethod { Horizontal, Vertical };

// A sprite frame (by name; empty draws a plain colour box) in the rect.
class UiImage : public UiGraphic {
 public:
  std::string sprite;
  UiImageType type = UiImageType::Simple;
  // Sliced: corners at their pixel size times sliceScale, edges and middle stretched.
  float sliceScale = 1;
  // Filled: the part shown grows from the left (or top) unless fillFromEnd.
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  bool fillFromEnd = false;
  float fillAmount = 1;
  // Simple and Filled: fit the sprite inside the rect keeping its shape, centred.
  bool preserveAspect = false;

  // The part of `rect` a Filled image covers, and the same fraction of the sprite (both
  // in their own units; source is a fraction 0..1 of the frame on each axis).
  struct FillResult {
    UiRectF dest;
    UiRectF source{0, 0, 1, 1};
  };
  FillResult Fill(const UiRectF& rect) const;
  // The largest rect of the sprite's shape centred in `rect`.
  static UiRectF FitAspect(const UiRectF& rect, float spriteWidth, float spriteHeight);
};

}  // namespace engine
