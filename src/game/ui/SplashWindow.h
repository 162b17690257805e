#pragma once

#include "game/ui/GenericWindow.h"

namespace game {

// The first window: shown kShowTime real seconds, or until a key, a click or a touch skips
// it; then its next window opens, once, however long the fade there takes.
class SplashWindow : public GenericWindow {
 public:
  static constexpr float kShowTime = 7;
  // The hint under the title: a key on the computer, a touch on the phone and the watch.
  static constexpr const char* kSkipByKey = "press any key";
  static constexpr const char* kSkipByTouch = "tap to start";

  float delay = 0;
  bool hasSkipped = false;

  void Update() override;
  void SkipSplashWindow();
};

}  // namespace game
