/*
 * Turns anchors, pivot, offsets and the object's own position into a rectangle in the parent's
 * space, and maps canvas points back into the rectangle's unscaled space.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/GameObject.h"

namespace engine {

void UiRect::Stretch(UiPadding insets) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Negative because sizeDelta adds to the full parent span. Left 10 and right 30 in a parent 200
  // wide give -40 and position -10: width 160, pivot at 90, left edge at 10.
  sizeDelta = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
  anchoredPosition = {(insets.left - insets.right) * 0.5f, (insets.top - insets.bottom) * 0.5f};
}

void UiRect::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = anchor;
  sizeDelta = size;
  anchoredPosition = offset;
}

UiRectF UiRect::ComputeLocal(Vec2 parentSize) const {
  float minX = parentSize.x * anchorMin.x;
  float minY = parentSize.y * anchorMin.y;
  float spanX = parentSize.x * anchorMax.x - minX;
  float spanY = parentSize.y * anchorMax.y - minY;
  Vec2 offset = anchoredPosition + gameObject().localPosition;
  UiRectF r;
  r.width = spanX + sizeDelta.x;
  r.height = spanY + sizeDelta.y;
  float pivotX = minX + spanX * pivot.x + offset.x;
  float pivotY = minY + spanY * pivot.y + offset.y;
  r.x = pivotX - r.width * pivot.x;
  r.y = pivotY - r.height * pivot.y;
  return r;
}

Vec2 UiRect::ToLocal(Vec2 canvasPoint) const {
  // A zero scale counts as 1 here, so the division below stays finite.
  Vec2 s{scale_.x != 0 ? scale_.x : 1, scale_.y != 0 ? scale_.y : 1};
  // world_ may have been flipped to a positive size; undo from the true origin.
  float ox = scale_.x < 0 ? world_.Right() : world_.x;
  float oy = scale_.y < 0 ? world_.Bottom() : world_.y;
  return {(canvasPoint.x - ox) / s.x, (canvasPoint.y - oy) / s.y};
}

}  // namespace engine
