#include "platform/sdl/SdlUiTexts.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlTextAtlas.h"

namespace platform {

namespace {
// A tag gives the hue; the text's own alpha and the selectable's tint still apply, so
// fades and disabled states dim tagged words too.
engine::Color GlyphColor(const engine::LaidGlyph& g, const engine::UiText& text) {
  if (!g.tagged) return text.DrawColor();
  const engine::Color& t = text.tint;
  return {g.color.r * t.r, g.color.g * t.g, g.color.b * t.b, g.color.a * text.color.a * t.a};
}
}  // namespace

void SdlUiTexts::Draw(engine::UiText& text, const engine::UiRect& rect, float canvasScale,
                      const engine::TextMeasurer& measurer) {
  if (text.text.empty() || text.maxVisibleCharacters == 0 || text.DrawColor().a <= 0) return;
  engine::Vec2 size = rect.size();
  const engine::TextLayout& layout = text.Layout(measurer, size.x);
  engine::Vec2 ws = rect.worldScale();
  const engine::UiRectF& world = rect.worldRect();
  // The rect's top-left in window pixels and window pixels per layout unit.
  float ox = (ws.x < 0 ? world.Right() : world.x) * canvasScale;
  float oy = (ws.y < 0 ? world.Bottom() : world.y) * canvasScale;
  float kx = ws.x * canvasScale;
  float ky = ws.y * canvasScale;
  float glyphScale = text.fontSize / SdlTextAtlas::kBasePixels * kx;
  engine::UiRectF local{0, 0, size.x, size.y};
  int lines = text.DrawnLineCount(layout, size.y);
  const auto& glyphs = layout.glyphs();
  for (int l = 0; l < lines; ++l) {
    const engine::TextLine& line = layout.lines()[static_cast<size_t>(l)];
    engine::Vec2 at = text.LineOrigin(layout, l, local);
    for (int i = line.first; i < line.first + line.count; ++i) {
      if (!text.Revealed(i)) return;  // the reveal runs in reading order
      const engine::LaidGlyph& g = glyphs[static_cast<size_t>(i)];
      if (g.codepoint == U' ' || g.codepoint == U'\n') continue;
      atlas_.Draw(g.codepoint, ox + (at.x + g.x) * kx, oy + at.y * ky, glyphScale,
                  GlyphColor(g, text));
    }
  }
}

}  // namespace platform
