#pragma once

#include <SDL.h>

#include "engine/Engine.h"

namespace platform {

// Turns SDL's application and window events into the engine's pause and close notices,
// and gives the app services SDL's web page opener, screen-saver switch and, on the watch,
// its orientation hint.
class SdlAppEvents {
 public:
  void HandleEvent(const SDL_Event& e, engine::Engine& engine);

 private:
  void Attach(engine::Engine& engine);
  void ApplyScreenSetting(engine::Engine& engine);
  void ApplyOrientation(engine::Engine& engine);

  engine::Engine* attached_ = nullptr;
  int screenSaverOff_ = -1;  // unknown until first applied
  int orientation_ = -1;
};

}  // namespace platform
