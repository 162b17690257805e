/*
 * Derives a widget's state and tint from its flags, pointer counts and focus, and keeps it
 * registered with the interface service while it is enabled.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/Engine.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool UiSelectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && !IsDestroyed();
}

bool UiSelectable::IsFocused() const {
  return engine().ui().Focused() == this;
}

Color UiSelectable::CurrentTint() const {
  // The first match wins: a disabled widget shows disabledTint even while pressed, and a pressed
  // one hides its highlight.
  if (!interactable) return disabledTint;
  if (IsPressed()) return pressedTint;
  if (IsHovered() || IsFocused()) return highlightedTint;
  return normalTint;
}

UiGraphic* UiSelectable::TargetGraphic() const {
  if (UiGraphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<UiGraphic>();
}

UiRect* UiSelectable::Rect() const {
  return gameObject().GetComponent<UiRect>();
}

UiSelectable* UiSelectable::Link(NavDirection direction) const {
  switch (direction) {
    case NavDirection::Up:
      return selectOnUp.Get();
    case NavDirection::Down:
      return selectOnDown.Get();
    case NavDirection::Left:
      return selectOnLeft.Get();
    case NavDirection::Right:
      return selectOnRight.Get();
  }
  return nullptr;
}

void UiSelectable::OnEnable() {
  engine().ui().Register(*this);
}

void UiSelectable::OnDisable() {
  engine().ui().Unregister(*this);
  // Cleared before HandleCancel, so an override already sees the widget as neither pressed nor
  // hovered. Unregister has dropped its focus by then too.
  pressCount_ = 0;
  hoverCount_ = 0;
  HandleCancel();
}

}  // namespace engine
