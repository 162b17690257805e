#pragma once

#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class TextMeasurer;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
// Overflow draws every line; Truncate leaves out lines that do not fit the rect's height.
enum class TextOverflow { Overflow, Truncate };

// A text label in its rect. text may hold colour tags; maxVisibleCharacters (-1: all) shows
// only the first characters, tags not counted, for a letter-by-letter reveal that never
// shows half a tag and never moves the letters already shown.
class UiText : public UiGraphic {
 public:
  UiText() { raycastTarget = false; }

  std::string text;
  float fontSize = 16;
  TextAlign alignment = TextAlign::Left;
  TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  int maxVisibleCharacters = -1;
  float lineSpacing = 1;
  bool richText = true;
  // When opaque, a ring one font pixel wide around every glyph, so a label reads over any
  // ground.
  Color outline = Color::Clear();

  // The layout for this width (the rect's unscaled width), rebuilt only when the text or a
  // setting changed since the last call.
  const TextLayout& Layout(const TextMeasurer& measurer, float width);
  // Characters of text without tags: where a reveal ends.
  int CharacterCount() const;
  // Whether glyph `index` is revealed.
  bool Revealed(int index) const {
    return maxVisibleCharacters < 0 || index < maxVisibleCharacters;
  }
  // Where line `line` of a laid-out text starts inside `rect` (same units as the layout).
  Vec2 LineOrigin(const TextLayout& layout, int line, const UiRectF& rect) const;
  // Lines to draw in a rect of this height.
  int DrawnLineCount(const TextLayout& layout, float height) const;

 private:
  TextLayout layout_;
  std::string laidText_;
  const TextMeasurer* laidMeasurer_ = nullptr;
  float laidSize_ = -1;
  float laidWidth_ = -1;
  float laidSpacing_ = -1;
  bool laidWrap_ = false;
  bool laidRich_ = true;
};

}  // namespace engine
