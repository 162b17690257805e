#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderView.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/SdlView.h"
#include "platform/sdl/SdlWindowSize.h"

namespace platform {

class SdlUiRenderer;
class SdlWorldRenderer;

// The SDL2 front end: one window, its renderer, the atlas textures, and the devices (input,
// app events, audio, the interface drawing) plugged into the engine's frame. Shut it down
// (or destroy it) before the engine it was opened with.
class SdlPlatform : public engine::Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window and renderer, loads the art and plugs itself into the engine. On
  // failure the reason is logged and nothing is left open.
  bool Init(const SdlOptions& options, engine::Engine& engine);
  void Shutdown();

  void PollEvents(engine::Engine& engine) override;
  // Draws and presents the frame; with keepUnchangedFrames, only when it would show
  // something the window does not (see FrameChanged).
  void Render(engine::Engine& engine) override;

  // The real-time loop: until the window closes, the app asks to quit, or maxSteps steps
  // ran. Real time accumulates and the simulation runs the whole fixed steps it holds (at
  // most five a loop, so a stall does not spiral), drawing once per loop; paced by vsync
  // when there is one, else by sleeping until the next step is due. Offscreen, every loop
  // is one step, not paced.
  int Run(engine::Engine& engine, int maxSteps = -1);
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // The current frame, drawn again without presenting, as a PNG.
  bool SaveScreenshot(const std::string& path);
  // The same frame as RGBA bytes (r first), row by row from the top.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);

  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const SdlTextures& textures() const { return textures_; }
  const SdlView& view() const { return view_; }
  const engine::RenderView& renderView() const { return renderView_; }
  bool vsyncActive() const { return vsync_; }
  // Frames drawn and presented, and frames that showed nothing new and were left undrawn.
  long framesPresented() const { return framesPresented_; }
  long framesLeftUp() const { return framesLeftUp_; }
  const SdlWorldRenderer* worldRenderer() const { return world_.get(); }
  const SdlUiRenderer* uiRenderer() const;

 private:
  bool StartSdl();
  struct Devices;
  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };

  bool OpenWindow(const SdlOptions& options, engine::Engine& engine);
  void OpenDevices(engine::Engine& engine);
  void HandleWindowEvent(const SDL_Event& e, engine::Engine& engine);
  void DrawFrame(engine::Engine& engine);
  void PrepareFrame(engine::Engine& engine);
  void DrawPrepared(engine::Engine& engine);
  bool FrameChanged(engine::Engine& engine);
  void ReloadTextures(engine::Engine& engine);
  void RememberWindow();
  bool ShouldStop(engine::Engine& engine) const;
  int RunDueSteps(engine::Engine& engine, int most);
  static double SecondsSince(Uint64 counter);
  void SleepUntilStepDue();

  SdlOptions options_;
  engine::Engine* engine_ = nullptr;
  // Declared window first: the renderer goes before its window.
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  bool sdlStarted_ = false;
  SdlTextures textures_;
  std::unique_ptr<SdlWorldRenderer> world_;
  std::unique_ptr<Devices> devices_;
  SdlView view_;
  engine::RenderView renderView_;
  SdlWindowSize windowed_;  // the last size outside fullscreen
  std::string sizeFile_;
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool quit_ = false;
  double accumulated_ = 0;         // real seconds not yet stepped
  uint64_t shownDigest_ = 0;       // of the picture in the window
  double shownAt_ = 0;             // unscaled time it was drawn
  bool eventsSinceDrawn_ = false;  // SDL events came since the last drawn frame
  long framesPresented_ = 0;
  long framesLeftUp_ = 0;
  Uint64 lastCounter_ = 0;  // 0: no loop ran yet
};

}  // namespace platform
