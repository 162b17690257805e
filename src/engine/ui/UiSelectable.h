#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class UiGraphic;
class UiRect;

// Automatic: the nearest selectable in the pressed direction. Explicit: only the links.
// None: never focused by keys (pointers still work).
enum class NavMode { Automatic, Explicit, None };

// A pointer as a widget sees it: canvas reference pixels (y down).
struct UiPointerEvent {
  int pointerId = -1;
  Vec2 position;
  Vec2 delta;
};

// Base of the widgets that react to pointers, focus and keys. Its state (disabled, pressed,
// highlighted when hovered or focused, normal) tints its target graphic.
class UiSelectable : public Component {
 public:
  bool interactable = true;
  NavMode navigation = NavMode::Automatic;
  Ref<UiSelectable> selectOnUp;
  Ref<UiSelectable> selectOnDown;
  Ref<UiSelectable> selectOnLeft;
  Ref<UiSelectable> selectOnRight;
  Color normalTint = Color::White();
  Color highlightedTint{0.9f, 0.9f, 0.9f, 1};
  Color pressedTint{0.7f, 0.7f, 0.7f, 1};
  Color disabledTint{0.7f, 0.7f, 0.7f, 0.5f};
  Ref<UiGraphic> targetGraphic;  // null: the graphic on this object
  // Shown only while this has the focus (uibuild::FocusRing), so the focus reads on any
  // sprite, dark slots included.
  Ref<GameObject> focusRing;

  // Interactable, enabled and shown.
  bool IsInteractable() const;
  bool CanFocus() const { return IsInteractable() && navigation != NavMode::None; }
  bool IsFocused() const;
  bool IsPressed() const { return pressCount_ > 0; }
  bool IsHovered() const { return hoverCount_ > 0; }
  Color CurrentTint() const;
  UiGraphic* TargetGraphic() const;
  UiRect* Rect() const;
  UiSelectable* Link(NavDirection direction) const;

  // Called by the ui system, only while interactable. Up comes for every down, also when a
  // scroll view took the pointer over (then without a click).
  virtual void HandlePointerDown(const UiPointerEvent&) {}
  virtual void HandlePointerUp(const UiPointerEvent&) {}
  virtual void HandleClick(const UiPointerEvent&) {}
  virtual void HandleDrag(const UiPointerEvent&) {}
  // True keeps a dragging pointer from the scroll view around it.
  virtual bool WantsDrag() const { return false; }
  // Inside a scroll view, once a drag passed the threshold: true keeps it for the widget
  // (move: the pointer's way since the press), false gives it to the scroll view.
  virtual bool WantsDragAlong(Vec2 /*move*/) const { return WantsDrag(); }
  virtual void HandleSubmit() {}
  // True when the widget used the direction itself (a slider's arrows).
  virtual bool HandleNavigate(NavDirection) { return false; }
  virtual void HandleFocus(bool /*focused*/) {}
  // Every pointer on it is gone without a release (it was hidden).
  virtual void HandleCancel() {}
  // On-screen sticks and buttons: drawn and hit only while the ui shows them.
  virtual bool IsOnScreenControl() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiPointerRouter;
  friend class UiSystem;
  int pressCount_ = 0;
  int hoverCount_ = 0;
};

}  // namespace engine
