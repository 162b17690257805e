/*
 * Rasterises a font's characters into one surface, copies that to a texture and draws tinted
 * glyphs from it. Opening the font settles the pixel grid first and the ink rows second, because
 * cells are sampled by the one and cut by the other. A character met later is rendered and packed
 * on its first Get, which marks the surface dirty; it reaches the texture with the next Upload.
 */
#include "platform/sdl/SdlTextAtlas.h"

#include <algorithm>
#include <cmath>
#include "platform/sdl/SdlChannel.h"

namespace platform {

namespace {

// Rows are stepped by pitch, in bytes, as a surface may pad them. Expects 32-bit pixels and x, y
// inside the surface.
Uint32 Pixel(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint32*>(
      static_cast<const void*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch))[x];
}

// Alpha is the top byte of ARGB8888: 128 counts as ink, 127 does not.
bool Ink(const SDL_Surface& s, int x, int y) {
  return (Pixel(s, x, y) >> 24) >= 128;
}

}  // namespace

SdlTextAtlas::SdlTextAtlas(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer) {
  others_.reserve(64);
  Open(fontPath);
  for (char32_t cp = 32; cp < 127; ++cp) Get(cp);
  Upload();
}

SdlTextAtlas::~SdlTextAtlas() {
  // The font has to close before the library quits; left to the member destructors it would close
  // after.
  font_.reset();
  if (ttfStarted_) TTF_Quit();
}

void SdlTextAtlas::Open(const std::string& fontPath) {
  if (fontPath.empty()) {
    error_ = "no interface font was found at build time";
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("the font library did not start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  font_.reset(TTF_OpenFont(fontPath.c_str(), 2 * kBasePixels));
  if (!font_) {
    error_ = "cannot open the font " + fontPath + ": " + TTF_GetError();
    return;
  }
  pixelGrid_ = FindPixelGrid();
  // Without a grid the double-size font is swapped for the plain size. Either way pixelGrid_ must
  // be settled before FindInkRows, which goes through RenderCell.
  if (!pixelGrid_) font_.reset(TTF_OpenFont(fontPath.c_str(), kBasePixels));
  if (!font_) {
    error_ = "cannot open the font " + fontPath + ": " + TTF_GetError();
    return;
  }
  FindInkRows();
  pixels_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (pixels_) SDL_FillRect(pixels_.get(), nullptr, 0);
}

// At twice the size each dot of a pixel font covers about two by two pixels. Pairs of
// pixels that start on the right phase lie inside one dot and agree far more often than
// pairs that straddle two; a font drawn freely shows no such preference. Sampling one pixel
// of each pair on that phase reads the dots back.
bool SdlTextAtlas::FindPixelGrid() {
  std::array<long, 2> offX{}, offY{};
  SDL_Color white{255, 255, 255, 255};
  for (char32_t cp = 33; cp < 127; ++cp) {
    SurfacePtr raw(TTF_RenderGlyph32_Blended(font_.get(), static_cast<Uint32>(cp), white));
    if (!raw) continue;
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) continue;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        bool here = Ink(*s, x, y);
        // offX[0] counts disagreeing pairs that start on an even column, offX[1] those on an odd
        // one; offY does the same for rows.
        if (x + 1 < s->w) offX[static_cast<size_t>(x % 2)] += here != Ink(*s, x + 1, y);
        if (y + 1 < s->h) offY[static_cast<size_t>(y % 2)] += here != Ink(*s, x, y + 1);
      }
    }
  }
  phaseX_ = offX[1] < offX[0] ? 1 : 0;
  phaseY_ = offY[1] < offY[0] ? 1 : 0;
  auto clear = [](const std::array<long, 2>& off, int phase) {
    // The better phase must disagree less than a third as often: 100 against 400 passes, 150
    // against 400 does not, nor does 0 against 0.
    return off[static_cast<size_t>(phase)] * 3 < off[static_cast<size_t>(1 - phase)];
  };
  return clear(offX, phaseX_) && clear(offY, phaseY_);
}

// A white glyph cell (advance wide, the font's height tall) at the font's own pixels.
SdlTextAtlas::SurfacePtr SdlTextAtlas::RenderCell(char32_t codepoint) const {
  SDL_Color white{255, 255, 255, 255};
  SurfacePtr raw(TTF_RenderGlyph32_Blended(font_.get(), static_cast<Uint32>(codepoint), white));
  if (!raw) return nullptr;
  SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s || !pixelGrid_) return s;
  // Counts the samples that fit: 15 pixels give 8 on phase 0 (0 to 14) and 7 on phase 1 (1 to 13).
  int w = (s->w - phaseX_ + 1) / 2, h = (s->h - phaseY_ + 1) / 2;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row =
        static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(out->pixels) + y * out->pitch));
    for (int x = 0; x < w; ++x) {
      int sx = std::min(2 * x + phaseX_, s->w - 1), sy = std::min(2 * y + phaseY_, s->h - 1);
      row[x] = Ink(*s, sx, sy) ? 0xFFFFFFFFu : 0u;
    }
  }
  return out;
}

// Ink in rows 3 to 14 gives inkTop_ 3, 12 rows and a line height of 14. Faint pixels count too, so
// soft edges are kept. With no ink the defaults stand.
void SdlTextAtlas::FindInkRows() {
  int top = -1, bottom = -1;
  for (char32_t cp = 33; cp < 127; ++cp) {
    SurfacePtr s = RenderCell(cp);
    if (!s) continue;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        if ((Pixel(*s, x, y) >> 24) == 0) continue;
        top = top < 0 ? y : std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (top < 0) return;
  inkTop_ = top;
  inkRows_ = bottom - top + 1;
  lineHeight_ = inkRows_ + kLeading;
}

// The reference outlives later calls, since unordered_map keeps its elements in place as it grows.
// Glyphs that failed are stored as well, so they are not tried again.
const SdlTextAtlas::Glyph& SdlTextAtlas::Get(char32_t codepoint) {
  if (codepoint < latin_.size()) {
    Glyph& g = latin_[codepoint];
    if (!g.ready) g = Render(codepoint);
    return g;
  }
  auto it = others_.find(codepoint);
  if (it == others_.end()) it = others_.emplace(codepoint, Render(codepoint)).first;
  return it->second;
}

// The early returns leave an empty rect, which Draw skips, but a usable advance: half an em, 8
// pixels, until the font's own is known.
SdlTextAtlas::Glyph SdlTextAtlas::Render(char32_t codepoint) {
  Glyph g;
  g.ready = true;
  g.advance = kBasePixels * 0.5f;
  if (!font_ || !pixels_) return g;
  int minX, maxX, minY, maxY, advance;
  if (TTF_GlyphMetrics32(font_.get(), static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY,
                         &advance) != 0) {
    return g;
  }
  // On the grid the metrics come from the doubled font, so they are halved, rounding down: 17
  // becomes 8.
  g.advance = static_cast<float>(pixelGrid_ ? advance / 2 : advance);
  if (codepoint == U' ' || maxX <= minX) return g;
  SurfacePtr s = RenderCell(codepoint);
  if (!s || s->h <= inkTop_) return g;
  SDL_Rect src{0, inkTop_, s->w, std::min(inkRows_, s->h - inkTop_)};
  SDL_Rect place;
  if (!Reserve(src.w, src.h, place)) return g;
  // Copies alpha as it is. Blending white at alpha 128 onto the clear atlas would turn it grey and
  // darken soft edges.
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(s.get(), &src, pixels_.get(), &place);
  g.rect = place;
  dirty_ = true;
  return g;
}

// Shelf packing: glyphs of one font have about one height, so rows waste little.
bool SdlTextAtlas::Reserve(int w, int h, SDL_Rect& out) {
  // A spare pixel keeps neighbours apart: an 8-wide glyph at 0 puts the next at 9, and after a
  // shelf 12 high the next begins 13 rows down.
  if (shelfX_ + w > kAtlasSize) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kAtlasSize || w > kAtlasSize) {
    if (!fullReported_) error_ = "the glyph atlas is full; further glyphs are left blank";
    fullReported_ = true;
    return false;
  }
  out = {shelfX_, shelfY_, w, h};
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void SdlTextAtlas::Upload() {
  if (!dirty_ || !pixels_) return;
  dirty_ = false;
  if (!texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     kAtlasSize, kAtlasSize));
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(texture_.get(), nullptr, pixels_->pixels, pixels_->pitch);
}

void SdlTextAtlas::Draw(char32_t codepoint, int x, int y, int scale, engine::Color color) {
  const Glyph& g = Get(codepoint);
  if (g.rect.w == 0 || !texture_) return;
  SDL_SetTextureColorMod(texture_.get(), SdlChannel(color.r), SdlChannel(color.g),
                         SdlChannel(color.b));
  SDL_SetTextureAlphaMod(texture_.get(), SdlChannel(color.a));
  SDL_Rect dst{x, y, g.rect.w * scale, g.rect.h * scale};
  SDL_RenderCopy(renderer_, texture_.get(), &g.rect, &dst);
}

}  // namespace platform
