#include "engine/ui/UiButton.h"

namespace engine {

void UiButton::HandlePointerDown(const UiPointerEvent&) {
  if (held_++ == 0) OnPress.Invoke();
}

void UiButton::HandlePointerUp(const UiPointerEvent&) {
  if (held_ > 0 && --held_ == 0) OnRelease.Invoke();
}

void UiButton::HandleCancel() {
  // A hold timer waiting for the release must not wait forever.
  if (held_ > 0) {
    held_ = 0;
    OnRelease.Invoke();
  }
}

}  // namespace engine
