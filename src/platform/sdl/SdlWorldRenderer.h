#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/RenderView.h"
#include "platform/sdl/SdlFrameTable.h"
#include "platform/sdl/SdlTileCache.h"

namespace engine {
class Engine;
class RenderWorld;
struct DrawItem;
}  // namespace engine

namespace platform {

class SdlTextures;

// Draws the render model at native pixels into a small target (sprites and tile chunks in
// draw-list order, then the light), and copies it once into the window at a whole scale.
class SdlWorldRenderer {
 public:
  SdlWorldRenderer(SDL_Renderer* renderer, const SdlTextures& textures);
  ~SdlWorldRenderer();
  SdlWorldRenderer(const SdlWorldRenderer&) = delete;
  SdlWorldRenderer& operator=(const SdlWorldRenderer&) = delete;

  // Leaves the window as the render target, with the world in place and the letterbox black.
  void Draw(engine::Engine& engine, const engine::RenderView& view);
  // Draw in two halves: the draw list for the view, then the drawing of that list.
  void Prepare(engine::Engine& engine, const engine::RenderView& view);
  void DrawPrepared(engine::Engine& engine, const engine::RenderView& view);
  // When an animated tile drawn last turns to its next frame (seconds of unscaled time).
  double nextTileChange() const { return tiles_.nextChange(); }
  // After the textures were reloaded or the device lost its render targets.
  void Invalidate();

  int spritesDrawn() const { return spritesDrawn_; }
  int tileLayersDrawn() const { return tileLayersDrawn_; }
  const SdlTileCache& tileCache() const { return tiles_; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

  bool EnsureTargets(int width, int height);
  void ClearLetterbox(const SDL_Rect& world, const engine::RenderView& view);
  void DrawSprite(const engine::DrawItem& item, const engine::RenderView& view);
  void DrawLight(const engine::RenderWorld& world, const engine::RenderView& view);

  SDL_Renderer* renderer_;
  const SdlTextures& textures_;
  SdlFrameTable frames_;
  SdlTileCache tiles_;
  TexturePtr world_;
  TexturePtr light_;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  int spritesDrawn_ = 0;
  int tileLayersDrawn_ = 0;
};

}  // namespace platform
