#include "game/ui/SplashWindow.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace game {

namespace {

bool AnyPointerPressed(const engine::Input& input) {
  for (const engine::Pointer& p : input.Pointers())
    if (p.pressedThisFrame) return true;
  return false;
}

}  // namespace

void SplashWindow::Update() {
  if (hasSkipped) return;
  delay += engine().time().unscaledDeltaTime;
  const engine::Input& input = engine().input();
  if (delay > kShowTime || input.AnyKeyPressedThisFrame() || AnyPointerPressed(input))
    SkipSplashWindow();
}

// Every frame past the time used to start another fade to the next window.
void SplashWindow::SkipSplashWindow() {
  if (hasSkipped) return;
  hasSkipped = true;
  OnNextWindow();
}

}  // namespace game
