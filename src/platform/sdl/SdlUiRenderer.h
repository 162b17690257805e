#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "engine/ui/UiPalette.h"
#include "platform/sdl/SdlTextAtlas.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/SdlUiImages.h"
#include "platform/sdl/SdlUiTexts.h"
#include "platform/sdl/SdlView.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

class SdlTextures;

// Draws the interface over the world: every active canvas in sort order, each at its own
// scale for the window (the canvas scaler), its tree in order (later siblings on top),
// scroll views clipped to their viewports, and a ring around the focused selectable. It
// also tells the ui model the window size, the pointer unit (SdlView.uiScale, which the
// input divides window pixels by) and the font's metrics, so layout and hit tests match
// what is drawn. While an input field is edited it keeps the platform's text entry on (the
// on-screen keyboard on touch devices).
class SdlUiRenderer {
 public:
  SdlUiRenderer(SDL_Renderer* renderer, const SdlTextures& textures, const std::string& fontPath);
  ~SdlUiRenderer();
  SdlUiRenderer(const SdlUiRenderer&) = delete;
  SdlUiRenderer& operator=(const SdlUiRenderer&) = delete;

  void Draw(engine::Engine& engine, const SdlView& view);
  // Draw in two halves: the interface laid out for the view, then drawn.
  void Prepare(engine::Engine& engine, const SdlView& view);
  void DrawPrepared(engine::Engine& engine);

  bool HasFont() const { return atlas_.HasFont(); }
  const std::string& fontError() const { return atlas_.error(); }
  const SdlTextAtlas& atlas() const { return atlas_; }
  const SdlUiTexts& texts() const { return texts_; }
  engine::Color focusColor = engine::palette::focus;

 private:
  void DrawCanvas(engine::Engine& engine, engine::Canvas& canvas);
  void DrawNode(engine::Engine& engine, engine::GameObject& object, float scale);
  void DrawFocus(engine::Engine& engine, const engine::Canvas& canvas);
  void FollowTextEntry(engine::Engine& engine);
  bool PushClip(const SDL_Rect& r);
  void PopClip();

  SDL_Renderer* renderer_;
  const SdlTextures& textures_;
  SdlTextAtlas atlas_;
  SdlTextMeasurer measurer_;
  SdlUiImages images_;
  SdlUiTexts texts_;
  engine::Engine* attached_ = nullptr;  // the engine whose ui measures with our font
  std::array<SDL_Rect, 16> clips_{};
  int clipDepth_ = 0;
  bool reported_ = false;
  bool startedTextInput_ = false;
};

}  // namespace platform
