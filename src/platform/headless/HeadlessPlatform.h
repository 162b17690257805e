#pragma once

#include "engine/Engine.h"
#include "engine/render/RenderView.h"

namespace platform {

// What the last frame would have drawn.
struct HeadlessFrameStats {
  int spritesDrawn = 0;
  int tilesDrawn = 0;  // non-empty cells of the tile layers in view
  int tileLayersDrawn = 0;
  int lampsDrawn = 0;
  bool lightingActive = false;
};

// A back end with no window: draws nothing, plays nothing. Tests and the headless runner
// step the engine with a fixed frame time through it; Render builds the draw list of a
// pretend window and records what it holds.
class HeadlessPlatform : public engine::Platform {
 public:
  void PollEvents(engine::Engine&) override {}
  void Render(engine::Engine& engine) override;

  void SetWindowSize(int width, int height);
  // The interface's screen and pointer scale follow the pretend window, as in a real one
  // (the runner's watch); off, the interface keeps the screen it was given.
  void SetUiFollowsWindow(bool on) { uiFollowsWindow_ = on; }
  long framesRendered() const { return framesRendered_; }
  const HeadlessFrameStats& lastFrame() const { return stats_; }
  const engine::RenderView& lastView() const { return view_; }

 private:
  long framesRendered_ = 0;
  int windowWidth_ = 1280;
  int windowHeight_ = 720;
  bool uiFollowsWindow_ = false;
  HeadlessFrameStats stats_;
  engine::RenderView view_;
};

}  // namespace platform
