/*
 * Draws lines of interface text from textures it keeps, redrawing a texture when what it shows has
 * changed. Draw looks the line up by text object and line number, asks Matches whether the stored
 * inputs still hold, calls Build if not, then copies the texture with the current alpha. EndFrame
 * advances frame_, the clock by which unused lines age.
 */
#include "platform/sdl/SdlTextLines.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlChannel.h"
#include "platform/sdl/SdlTextAtlas.h"

namespace platform {

namespace {

bool SameRgb(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A tag gives the hue; the selectable's tint still applies, so disabled states dim tagged
// words too. Alpha is the line's, applied when it is drawn.
engine::Color GlyphColor(const engine::LaidGlyph& g, const engine::UiText& text) {
  // A channel of 0.8 under a tint of 0.5 becomes 0.4. A tag's own alpha goes into the texture and
  // meets the line's at the copy.
  const engine::Color& t = text.tint;
  const engine::Color& c = g.tagged ? g.color : text.color;
  return {c.r * t.r, c.g * t.g, c.b * t.b, g.tagged ? g.color.a : 1.f};
}

}  // namespace

SdlTextLines::SdlTextLines(SDL_Renderer* renderer, SdlTextAtlas& atlas)
    : renderer_(renderer), atlas_(atlas) {
  lines_.reserve(256);
}

SdlTextLines::~SdlTextLines() = default;

bool SdlTextLines::Matches(const Line& cached, const engine::UiText& text,
                           const engine::TextLayout& layout, int line, int revealed,
                           int scale) const {
  const engine::TextLine& l = layout.lines()[static_cast<size_t>(line)];
  // A missing texture counts as a mismatch, so a failed creation is tried again. Content is
  // compared too, since another text may later live at the same address.
  return cached.texture && cached.first == l.first && cached.count == l.count &&
         cached.revealed == revealed && cached.scale == scale && cached.fontSize == text.fontSize &&
         SameRgb(cached.color, text.color) && SameRgb(cached.tint, text.tint) &&
         cached.outline == text.outline && cached.text == text.text;
}

void SdlTextLines::Draw(const engine::UiText& text, const engine::TextLayout& layout, int line,
                        int revealed, int x, int y, int scale) {
  Line& cached = lines_[Key{&text, line}];
  if (!Matches(cached, text, layout, line, revealed, scale)) {
    Build(cached, text, layout, line, revealed, scale);
  }
  cached.lastUsed = frame_;
  if (!cached.texture) return;
  // An outline makes the texture one font pixel larger on each side: at scale 3 the copy starts 3
  // pixels up and left, which puts the cell itself at (x, y).
  int pad = cached.outline.a > 0 ? scale : 0;
  // Applied at the copy, so a fade needs no rebuild.
  SDL_SetTextureAlphaMod(cached.texture.get(), SdlChannel(text.color.a * text.tint.a));
  SDL_Rect dst{x - pad, y - pad, cached.width, cached.height};
  SDL_RenderCopy(renderer_, cached.texture.get(), nullptr, &dst);
}

// Counted from the line's first glyph, revealed must stay within the layout's glyphs.
void SdlTextLines::Build(Line& cached, const engine::UiText& text, const engine::TextLayout& layout,
                         int line, int revealed, int scale) {
  const engine::TextLine& l = layout.lines()[static_cast<size_t>(line)];
  cached.text = text.text;
  cached.first = l.first;
  cached.count = l.count;
  cached.revealed = revealed;
  cached.scale = scale;
  cached.fontSize = text.fontSize;
  cached.color = text.color;
  cached.tint = text.tint;
  cached.outline = text.outline;
  cached.texture.reset();
  ++built_;
  // Layout units to font pixels: the font's em is kBasePixels, the text's fontSize units.
  const float u = text.fontSize > 0 ? SdlTextAtlas::kBasePixels / text.fontSize : 1.f;
  const auto& glyphs = layout.glyphs();
  // At fontSize 32, u is 0.5: a glyph at 20 with advance 12 ends at font pixel 16. Outlined at
  // scale 2, that makes the texture (16 + 2) * 2 = 36 wide.
  int end = 0;
  for (int i = l.first; i < l.first + revealed; ++i) {
    const engine::LaidGlyph& g = glyphs[static_cast<size_t>(i)];
    end = std::max(end, static_cast<int>(std::lround((g.x + g.advance) * u)));
  }
  const int pad = text.outline.a > 0 ? 1 : 0;
  cached.width = (end + 2 * pad) * scale;
  cached.height = (atlas_.cellHeight() + 2 * pad) * scale;
  if (end <= 0 || cached.width <= 0 || cached.height <= 0) return;
  cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, cached.width, cached.height));
  if (!cached.texture) return;
  atlas_.Upload();  // glyphs first met in this line
  // Kept to be put back below, as the caller may be drawing into a target of its own.
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, cached.texture.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  auto each = [&](auto&& draw) {
    for (int i = l.first; i < l.first + revealed; ++i) {
      const engine::LaidGlyph& g = glyphs[static_cast<size_t>(i)];
      if (g.codepoint == U' ' || g.codepoint == U'\n') continue;
      // Rounded to whole font pixels before scaling, so glyphs stay on the scaled grid.
      draw(g, (static_cast<int>(std::lround(g.x * u)) + pad) * scale);
    }
  };
  if (pad) {
    engine::Color ring{text.outline.r, text.outline.g, text.outline.b, text.outline.a};
    // Eight copies shifted by one font pixel form the ring. The whole line's rings come before its
    // letters, so a ring cannot cover a neighbour's letter.
    each([&](const engine::LaidGlyph& g, int gx) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx || dy) atlas_.Draw(g.codepoint, gx + dx * scale, (pad + dy) * scale, scale, ring);
        }
      }
    });
  }
  each([&](const engine::LaidGlyph& g, int gx) {
    atlas_.Draw(g.codepoint, gx, pad * scale, scale, GlyphColor(g, text));
  });
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
}

void SdlTextLines::EndFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last drawn in frame 0 survives up to frame 120 and goes at the end of frame 121.
    it = frame_ - it->second.lastUsed > kKeepFrames ? lines_.erase(it) : std::next(it);
  }
  ++frame_;
}

}  // namespace platform
