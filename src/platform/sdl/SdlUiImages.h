#pragma once

#include <SDL.h>

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

namespace platform {

class SdlTextures;
struct SdlSprite;

// Draws ui images: plain colour boxes (no sprite), simple and filled sprites (optionally
// keeping their shape, rotated with their object), and 9-slice panels from the sprite's
// border, whose corners keep their pixel size and shrink only when the panel is smaller.
class SdlUiImages {
 public:
  SdlUiImages(SDL_Renderer* renderer, const SdlTextures& textures);

  // canvasScale: window pixels per reference pixel.
  void Draw(const engine::UiImage& image, const engine::UiRect& rect, float canvasScale);
  // An outline `thickness` window pixels wide just outside `r`.
  void Outline(const SDL_Rect& r, int thickness, SDL_Color color);

  // Whole window pixels of a reference-pixel rect.
  static SDL_Rect ToWindow(float x, float y, float w, float h, float scale);

 private:
  void DrawSliced(const SdlSprite& sprite, const SDL_Rect& dst, float borderScale,
                  bool solidCentre);
  // Copies without blending when the source is opaque and the software renderer draws:
  // scaled, blended copies are its slowest path.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, bool solid);

  SDL_Renderer* renderer_;
  const SdlTextures& textures_;
  bool software_ = false;
};

}  // namespace platform
