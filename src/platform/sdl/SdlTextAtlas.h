#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"

namespace platform {

// The interface font's glyphs at the font's own pixel size, each rendered once (white) into
// one atlas texture and drawn tinted from it, scaled by whole factors only so a pixel font
// stays sharp. A font drawn on a grid of kBasePixels dots to the em is rendered at twice
// that and sampled at each dot's centre (at its own size the dots fall between pixels and
// come out blurred); any other font is rendered at kBasePixels. Glyph cells are cut to the
// rows the printable ASCII set inks, so a line is as tall as its letters and text starts at
// the top of its rect. Other code points are added the first time they are asked for.
// Without a font every glyph is a blank advance, so layouts still work.
class SdlTextAtlas {
 public:
  struct Glyph {
    SDL_Rect rect{};  // in the atlas; empty for blanks
    float advance = 0;
    bool ready = false;
  };

  static constexpr int kBasePixels = 16;  // the em, in the font's own pixels
  static constexpr int kLeading = 2;      // pixels between lines

  SdlTextAtlas(SDL_Renderer* renderer, const std::string& fontPath);
  ~SdlTextAtlas();
  SdlTextAtlas(const SdlTextAtlas&) = delete;
  SdlTextAtlas& operator=(const SdlTextAtlas&) = delete;

  bool HasFont() const { return font_ != nullptr; }
  bool onPixelGrid() const { return pixelGrid_; }
  const std::string& error() const { return error_; }
  // Metrics in the font's own pixels (an em of kBasePixels).
  const Glyph& Get(char32_t codepoint);
  float lineHeight() const { return static_cast<float>(lineHeight_); }
  // Rows of every glyph's rect: the cell as cut.
  int cellHeight() const { return inkRows_; }
  SDL_Texture* texture() const { return texture_.get(); }

  // Draws one glyph with its cell's top-left at (x, y) window pixels, `scale` window pixels
  // per font pixel.
  void Draw(char32_t codepoint, int x, int y, int scale, engine::Color color);
  // Uploads glyphs added since the last upload. Call before drawing what was just added.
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
  using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
  static constexpr int kAtlasSize = 512;

  void Open(const std::string& fontPath);
  bool FindPixelGrid();
  void FindInkRows();
  SurfacePtr RenderCell(char32_t codepoint) const;
  Glyph Render(char32_t codepoint);
  bool Reserve(int w, int h, SDL_Rect& out);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  std::unique_ptr<TTF_Font, FontCloser> font_;
  bool pixelGrid_ = false;  // font_ is open at twice the size and sampled
  int phaseX_ = 0;          // which pixel of each dot's two is sampled
  int phaseY_ = 0;
  int inkTop_ = 0;  // the cell rows kept
  int inkRows_ = kBasePixels;
  int lineHeight_ = kBasePixels + kLeading;
  SurfacePtr pixels_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  std::array<Glyph, 256> latin_{};
  std::unordered_map<char32_t, Glyph> others_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool dirty_ = false;
  bool fullReported_ = false;
  std::string error_;
};

}  // namespace platform
