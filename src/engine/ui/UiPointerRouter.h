#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Ref.h"

namespace engine {

class UiScrollView;
class UiSelectable;
class UiSystem;
struct UiPointerEvent;

// Follows each pointer id on its own: what it hovers, which selectable it pressed (that one
// gets the release, and the click only when released over it), and the scroll view it may
// start dragging. Positions are pointer units (see UiSystem).
class UiPointerRouter {
 public:
  explicit UiPointerRouter(UiSystem& ui);

  void Down(int id, Vec2 position, bool fromInput = false);
  void Move(int id, Vec2 position, bool fromInput = false);
  void Up(int id, Vec2 position);
  // The pointer is gone without a release over anything: releases with no click.
  void Cancel(int id);
  // Drops pointers fed from the input that it no longer lists.
  void CancelMissing(const std::vector<Pointer>& present);
  // A selectable was hidden or destroyed: no pointer refers to it any more.
  void Forget(const UiSelectable& selectable);
  bool IsDown(int id) const;

 private:
  struct Track {
    int id = 0;
    bool down = false;
    bool fromInput = false;
    bool dragging = false;
    bool widgetDrags = false;  // the pressed widget took the drag
    Vec2 pressPoint;
    Vec2 last;
    Ref<UiSelectable> pressed;
    Ref<UiSelectable> hover;
    Ref<UiScrollView> scroll;
  };
  Track* Find(int id);
  Track& Get(int id, bool fromInput);
  void SetHover(Track& t, UiSelectable* s);
  bool KeepsDrag(Track& t, UiSelectable& s, Vec2 position);
  void Release(Track& t, Vec2 position, bool click);
  void DragScroll(Track& t, Vec2 position, Vec2 delta);
  UiPointerEvent EventFor(const UiSelectable& s, int id, Vec2 position, Vec2 delta) const;

  UiSystem& ui_;
  std::vector<Track> tracks_;
};

}  // namespace engine
