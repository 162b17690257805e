#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"

namespace platform {

// The interface font's glyphs, each rendered once (white) into one atlas texture and then
// drawn tinted from it: no text is rendered by the font library during a steady frame. The
// printable ASCII set is ready at once; other code points are added the first time they are
// asked for. Without a font (none found, or it failed to open) every glyph is a blank
// advance, so layouts still work and nothing crashes.
class SdlTextAtlas {
 public:
  struct Glyph {
    SDL_Rect rect{};  // in the atlas; empty for blanks
    float advance = 0;
    bool ready = false;
  };

  static constexpr int kBasePixels = 16;  // the size glyphs are rendered at

  SdlTextAtlas(SDL_Renderer* renderer, const std::string& fontPath);
  ~SdlTextAtlas();
  SdlTextAtlas(const SdlTextAtlas&) = delete;
  SdlTextAtlas& operator=(const SdlTextAtlas&) = delete;

  bool HasFont() const { return font_ != nullptr; }
  const std::string& error() const { return error_; }
  // Metrics at kBasePixels.
  const Glyph& Get(char32_t codepoint);
  float lineHeight() const { return lineHeight_; }

  // Draws one glyph with its top-left at (x, y) window pixels, `scale` window pixels per
  // base pixel.
  void Draw(char32_t codepoint, float x, float y, float scale, engine::Color color);
  // Uploads glyphs added since the last upload; the renderer calls it once before drawing.
  void Upload();

 private:
  struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  static constexpr int kAtlasSize = 512;

  void Open(const std::string& fontPath);
  Glyph Render(char32_t codepoint);
  bool Reserve(int w, int h, SDL_Rect& out);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  std::unique_ptr<TTF_Font, FontCloser> font_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  std::array<Glyph, 256> latin_{};
  std::unordered_map<char32_t, Glyph> others_;
  float lineHeight_ = kBasePixels;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool dirty_ = false;
  bool fullReported_ = false;
  std::string error_;
};

}  // namespace platform
