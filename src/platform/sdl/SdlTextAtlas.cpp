#include "platform/sdl/SdlTextAtlas.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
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
  font_.reset(TTF_OpenFont(fontPath.c_str(), kBasePixels));
  if (!font_) {
    error_ = "cannot open the font " + fontPath + ": " + TTF_GetError();
    return;
  }
  lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_.get()));
  pixels_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (pixels_) SDL_FillRect(pixels_.get(), nullptr, 0);
}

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
  g.advance = static_cast<float>(advance);
  if (codepoint == U' ' || maxX <= minX) return g;
  SDL_Color white{255, 255, 255, 255};
  std::unique_ptr<SDL_Surface, SurfaceDeleter> s(
      TTF_RenderGlyph32_Blended(font_.get(), static_cast<Uint32>(codepoint), white));
  if (!s) return g;
  SDL_Rect place;
  if (!Reserve(s->w, s->h, place)) return g;
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(s.get(), nullptr, pixels_.get(), &place);
  g.rect = place;
  dirty_ = true;
  return g;
}

// Shelf packing: glyphs of one font have about one height, so rows waste little.
bool SdlTextAtlas::Reserve(int w, int h, SDL_Rect& out) {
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

void SdlTextAtlas::Draw(char32_t codepoint, float x, float y, float scale, engine::Color color) {
  const Glyph& g = Get(codepoint);
  if (g.rect.w == 0 || !texture_) return;
  SDL_SetTextureColorMod(texture_.get(), Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture_.get(), Channel(color.a));
  // Whole pixels keep a pixel font crisp.
  SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
               static_cast<int>(std::lround(g.rect.w * scale)),
               static_cast<int>(std::lround(g.rect.h * scale))};
  SDL_RenderCopy(renderer_, texture_.get(), &g.rect, &dst);
}

}  // namespace platform
