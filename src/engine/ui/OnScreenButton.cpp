/*
 * Mirrors the button's press and release events into a virtual input button; control is read at
 * each write, so a later change of name applies from the next event.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace engine {

OnScreenButton::OnScreenButton() {
  navigation = NavMode::None;
  OnPress.Subscribe([this] { Write(true); });
  OnRelease.Subscribe([this] { Write(false); });
}

void OnScreenButton::Write(bool down) {
  engine().input().SetVirtualButton(control, down);
}

}  // namespace engine
