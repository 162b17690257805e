/*
 * Keeps the stored state and the checkmark in step, updating the picture before any listener hears
 * of a change.
 */
#include "engine/ui/UiToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void UiToggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (notify) OnValueChanged.Invoke(isOn_);
}

void UiToggle::ShowCheckmark() {
  if (UiGraphic* g = checkmark.Get()) g->gameObject().SetActive(isOn_);
}

}  // namespace engine
