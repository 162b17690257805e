/*
 * Places each line of a text at whole window pixels and hands it to the line cache. WholeScale
 * picks an integer glyph scale first, since the layout rect and the pixel factor both derive from
 * it. Draw then wraps in a local rect in layout units and turns each line's origin into window
 * pixels.
 */
#include "platform/sdl/SdlUiTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlTextAtlas.h"

namespace platform {

int SdlUiTexts::WholeScale(float fontSize, float windowPerUnit) {
  float exact = fontSize / SdlTextAtlas::kBasePixels * windowPerUnit;
  // A ratio of 2.4 gives 2 and 0.3 gives 1, as a scale of 0 would leave no glyphs.
  return std::max(1, static_cast<int>(std::lround(exact)));
}

void SdlUiTexts::Draw(engine::UiText& text, const engine::UiRect& rect, float canvasScale,
                      const engine::TextMeasurer& measurer) {
  if (text.text.empty() || text.maxVisibleCharacters == 0 || text.DrawColor().a <= 0) return;
  if (text.fontSize <= 0) return;
  engine::Vec2 size = rect.size();
  engine::Vec2 ws = rect.worldScale();
  const engine::UiRectF& world = rect.worldRect();
  float unit = std::abs(ws.x) * canvasScale;  // window pixels per layout unit
  if (unit <= 0) return;
  int scale = WholeScale(text.fontSize, unit);
  // Drawn `grow` times larger than asked, so it is laid out in a rect `grow` times smaller.
  float grow = scale / (text.fontSize / SdlTextAtlas::kBasePixels * unit);
  engine::UiRectF local{0, 0, size.x / grow, size.y / grow};
  const engine::TextLayout& layout = text.Layout(measurer, local.width);
  float ox = (ws.x < 0 ? world.Right() : world.x) * canvasScale;
  float oy = (ws.y < 0 ? world.Bottom() : world.y) * canvasScale;
  float k = unit * grow;
  int lines = text.DrawnLineCount(layout, local.height);
  for (int l = 0; l < lines; ++l) {
    const engine::TextLine& line = layout.lines()[static_cast<size_t>(l)];
    // With 14 characters revealed, a line of 8 starting at 10 shows 4, and a next line starting at
    // 18 shows 0 and ends the drawing.
    int revealed = text.maxVisibleCharacters < 0
                       ? line.count
                       : std::clamp(text.maxVisibleCharacters - line.first, 0, line.count);
    if (revealed == 0 && line.count > 0) return;  // the reveal runs in reading order
    engine::Vec2 at = text.LineOrigin(layout, l, local);
    lines_.Draw(text, layout, l, revealed, static_cast<int>(std::lround(ox + at.x * k)),
                static_cast<int>(std::lround(oy + at.y * k)), scale);
  }
}

}  // namespace platform
