#pragma once

#include <string>

#include "engine/app/PlatformType.h"

namespace platform {

// How SdlPlatform opens its window.
struct SdlOptions {
  std::string title = "Zephlets";
  engine::PlatformType platform = engine::PlatformType::PC;
  int width = 0;  // 0: the remembered size, else the layout's default
  int height = 0;
  bool fullscreen = false;
  std::string contentDir;  // holds art/ and audio/
  std::string fontFile;    // the interface font; "" for the one the build found
  // A hidden window, no vsync, no remembered size and a fixed 1/60 s step per frame, so
  // screenshots, tests and benches run as fast as they can and always show the same frame.
  bool offscreen = false;
  bool vsync = true;
  std::string videoDriver;   // "" lets SDL choose (or SDL_VIDEODRIVER); "offscreen", "x11", ...
  std::string renderDriver;  // "" lets SDL choose; "software", "opengl", "opengles2"
  bool audio = true;
  bool ui = true;  // draw the interface model over the world
  // A frame that would show what the window already shows is not drawn again, so an idle
  // screen costs its simulation only (the game's window); false draws every frame.
  bool keepUnchangedFrames = false;
};

// The window a layout opens with when nothing is remembered: the watch is square.
void DefaultWindowSize(engine::PlatformType type, int& width, int& height);

}  // namespace platform
