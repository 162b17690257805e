/*
 * Translates SDL events into pause, close and quit calls on the engine's app services. The screen
 * saver and orientation settings are applied on the same path, so a changed setting reaches SDL
 * with the next event handled. Both are remembered, and SDL is called only when the value differs.
 */
#include "platform/sdl/SdlAppEvents.h"

#include "engine/app/AppServices.h"

namespace platform {

void SdlAppEvents::Attach(engine::Engine& engine) {
  attached_ = &engine;
  // AppServices has already checked the address; SDL hands it to the system without a shell.
  engine.app().SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

void SdlAppEvents::ApplyScreenSetting(engine::Engine& engine) {
  int off = engine.app().keepScreenOn ? 1 : 0;
  if (off == screenSaverOff_) return;
  screenSaverOff_ = off;
  if (off) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Only phones and watches turn their screens; elsewhere the hint is never set.
void SdlAppEvents::ApplyOrientation(engine::Engine& engine) {
  const engine::AppServices& app = engine.app();
  if (app.platformType() != engine::PlatformType::Watch) return;
  const int o = app.screenOrientation;
  // Values outside 0 to 3 would index past kHints; they are ignored and the last orientation
  // stays.
  if (o == orientation_ || o < 0 || o > 3) return;
  orientation_ = o;
  static const char* const kHints[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                       "LandscapeRight"};
  SDL_SetHint(SDL_HINT_ORIENTATIONS, kHints[o]);
}

void SdlAppEvents::HandleEvent(const SDL_Event& e, engine::Engine& engine) {
  // A different engine needs its own URL opener, so it is attached before its settings are
  // applied.
  if (attached_ != &engine) Attach(engine);
  ApplyScreenSetting(engine);
  ApplyOrientation(engine);
  auto& app = engine.app();
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      app.NotifyPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      app.NotifyPause(false);
      break;
    // Reports the close without calling Quit, unlike SDL_QUIT below.
    case SDL_APP_TERMINATING:
      app.NotifyClose();
      break;
    case SDL_QUIT:
      app.NotifyClose();
      app.Quit();
      break;
    case SDL_WINDOWEVENT:
      // Minimizing and restoring a window count as leaving for the background and coming back.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app.NotifyPause(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) app.NotifyPause(false);
      break;
    default:
      break;
  }
}

}  // namespace platform
