#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;

// Rect layout of an interface object, in its parent's reference pixels (y down). Anchors are
// fractions of the parent rect ((0, 0) its top-left, (1, 1) its bottom-right); the pivot is
// a fraction of this rect. anchoredPosition moves the pivot away from the anchor point;
// sizeDelta is the size beyond the anchors' span (the plain size when both anchors meet).
// The object's localPosition is added to anchoredPosition and its localScale scales this
// rect and its children about the pivot, so object tweens move and scale widgets.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Fills the parent less the given insets.
  void Stretch(UiPadding insets = {});
  // A fixed size at one anchor point of the parent, its pivot on that point plus offset.
  void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});

  // Where this rect lies in its parent's unscaled space.
  UiRectF ComputeLocal(Vec2 parentSize) const;

  // As of the last layout: the rect on its canvas (scales applied), its own unscaled size,
  // the accumulated scale and the canvas it is on (null until laid out).
  const UiRectF& worldRect() const { return world_; }
  Vec2 size() const { return size_; }
  Vec2 worldScale() const { return scale_; }
  Canvas* canvas() const { return canvas_; }
  // A point of the canvas inside this rect.
  bool Contains(Vec2 canvasPoint) const { return world_.Contains(canvasPoint); }
  // Maps a canvas point into this rect's unscaled space (0, 0 at its top-left).
  Vec2 ToLocal(Vec2 canvasPoint) const;

 private:
  friend class UiLayout;
  UiRectF world_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
