#pragma once

#include <SDL.h>

namespace platform {

// Where the frame lands in the window: the world is drawn at native pixels into a small
// target and scaled once by the largest integer factor, letterboxed; the interface is drawn
// on top at the canvas scale.
struct SdlView {
  int windowWidth = 0;
  int windowHeight = 0;
  int worldWidth = 0;  // native pixels of the world target
  int worldHeight = 0;
  int scale = 1;         // integer factor from world pixels to window pixels
  SDL_Rect worldRect{};  // the scaled world inside the window (letterbox)
  float uiScale = 1;     // canvas scale: window pixels per reference pixel
};

}  // namespace platform
