/*
 * Caches the layout of a label's text and works out how many of its lines are drawn and where each
 * one starts in a rectangle.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

const TextLayout& UiText::Layout(const TextMeasurer& measurer, float width) {
  // Width counts only when wrapping, so resizing an unwrapped label keeps its layout. The measurer
  // is compared by address, so a change inside the same measurer does not trigger a rebuild.
  bool same = laidMeasurer_ == &measurer && laidSize_ == fontSize && laidWrap_ == wrap &&
              laidSpacing_ == lineSpacing && laidRich_ == richText &&
              (!wrap || laidWidth_ == width) && laidText_ == text;
  if (same) return layout_;
  layout_.Build(text, measurer,
                {fontSize, wrap ? std::max(width, 0.001f) : 0.f, lineSpacing, richText});
  laidText_ = text;
  laidMeasurer_ = &measurer;
  laidSize_ = fontSize;
  laidWidth_ = width;
  laidSpacing_ = lineSpacing;
  laidWrap_ = wrap;
  laidRich_ = richText;
  return layout_;
}

int UiText::CharacterCount() const {
  return richText ? TextLayout::CountCharacters(text) : static_cast<int>(CodepointCount(text));
}

Vec2 UiText::LineOrigin(const TextLayout& layout, int line, const UiRectF& rect) const {
  const TextLine& l = layout.lines()[static_cast<size_t>(line)];
  float x = rect.x;
  if (alignment == TextAlign::Center) x += (rect.width - l.width) * 0.5f;
  if (alignment == TextAlign::Right) x += rect.width - l.width;
  // Aligns by the drawn lines only: five lines of height 20 truncated to a height of 50 leave two,
  // 40 high, so Middle starts 5 down.
  float drawnHeight = layout.lineHeight() * static_cast<float>(DrawnLineCount(layout, rect.height));
  float y = rect.y;
  if (verticalAlignment == TextVerticalAlign::Middle) y += (rect.height - drawnHeight) * 0.5f;
  if (verticalAlignment == TextVerticalAlign::Bottom) y += rect.height - drawnHeight;
  return {x, y + layout.lineHeight() * static_cast<float>(line)};
}

int UiText::DrawnLineCount(const TextLayout& layout, float height) const {
  int n = static_cast<int>(layout.lines().size());
  if (overflow == TextOverflow::Overflow || layout.lineHeight() <= 0) return n;
  // The small slack keeps an exact fit from losing a line to rounding: 59.995 over 20 still gives
  // 3.
  int fit = static_cast<int>((height + 0.01f) / layout.lineHeight());
  return std::clamp(fit, 0, n);
}

}  // namespace engine
