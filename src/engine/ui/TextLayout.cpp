/*
 * Lays out text in two passes. Parse turns the source into glyphs with advances and tag colours,
 * then Wrap gives them positions and splits them into lines, closing each through EndLine. Lines
 * refer to glyphs by index, so both lists belong to the same Build and change together.
 * CountCharacters walks the source with the same tag rules but stores nothing.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr int kMaxDepth = 8;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two hex digits at p as 0..1, or -1.
float HexByte(std::string_view s, size_t p) {
  // Reads two characters without a bounds check; ParseTag has confirmed that the digits end before
  // a '>'.
  int hi = HexDigit(s[p]);
  int lo = HexDigit(s[p + 1]);
  return hi < 0 || lo < 0 ? -1.f : static_cast<float>(hi * 16 + lo) / 255.f;
}
}  // namespace

// Returns 0 when there is no well-formed tag at pos, and the caller then takes the '<' as a plain
// character. color is written only for a complete opening tag, with alpha 1 when just six digits
// are given.
size_t TextLayout::ParseTag(std::string_view text, size_t pos, bool& opening, Color& color) {
  std::string_view rest = text.substr(pos);
  if (rest.starts_with(kClose)) {
    opening = false;
    return kClose.size();
  }
  if (!rest.starts_with(kOpen)) return 0;
  size_t end = rest.find('>');
  // kOpen contains no '>', so end is at least its size and the subtraction cannot wrap. In
  // <color=#ff0000> the '>' is at 14, giving 14 - 8 = 6 digits.
  size_t digits = end == std::string_view::npos ? 0 : end - kOpen.size();
  if (digits != 6 && digits != 8) return 0;
  std::array<float, 4> ch{1, 1, 1, 1};
  for (size_t i = 0; i < digits / 2; ++i) {
    ch[i] = HexByte(rest, kOpen.size() + i * 2);
    if (ch[i] < 0) return 0;
  }
  opening = true;
  color = {ch[0], ch[1], ch[2], ch[3]};
  return end + 1;
}

// Matches what Parse stores with richText on, line breaks included, so a count taken here agrees
// with glyph indexes.
int TextLayout::CountCharacters(std::string_view text) {
  int n = 0;
  size_t pos = 0;
  bool opening;
  Color c;
  while (pos < text.size()) {
    if (text[pos] == '<') {
      if (size_t len = ParseTag(text, pos, opening, c)) {
        pos += len;
        continue;
      }
    }
    NextCodepoint(text, pos);
    ++n;
  }
  return n;
}

void TextLayout::Build(std::string_view text, const TextMeasurer& measurer,
                       const Options& options) {
  lineHeight_ = measurer.LineHeight(options.size) * options.lineSpacing;
  Parse(text, measurer, options.size, options.richText);
  Wrap(options.maxWidth);
}

void TextLayout::Parse(std::string_view text, const TextMeasurer& measurer, float size,
                       bool richText) {
  glyphs_.clear();
  std::array<Color, kMaxDepth> stack{};
  int depth = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (richText && text[pos] == '<') {
      bool opening = false;
      Color c;
      if (size_t len = ParseTag(text, pos, opening, c)) {
        pos += len;
        // Deeper nesting than the stack holds keeps the innermost colour it could hold.
        if (opening && depth < kMaxDepth) stack[static_cast<size_t>(depth++)] = c;
        // A closing tag with nothing open is still consumed, and the depth stays at 0.
        if (!opening && depth > 0) --depth;
        continue;
      }
    }
    LaidGlyph g;
    g.codepoint = NextCodepoint(text, pos);
    g.advance = g.codepoint == U'\n' ? 0 : measurer.Advance(g.codepoint, size);
    g.tagged = depth > 0;
    if (g.tagged) g.color = stack[static_cast<size_t>(depth - 1)];
    glyphs_.push_back(g);
  }
}

// Places glyphs left to right in one pass, going back only to move an unfinished word to the next
// line. EndLine reads x, so a line's glyphs must be placed before it is closed.
void TextLayout::Wrap(float maxWidth) {
  lines_.clear();
  bool wrap = maxWidth > 0;
  int n = static_cast<int>(glyphs_.size());
  int start = 0;
  int lastSpace = -1;
  float x = 0;
  for (int i = 0; i < n; ++i) {
    LaidGlyph& g = glyphs_[static_cast<size_t>(i)];
    if (g.codepoint == U'\n') {
      g.x = x;
      EndLine(start, i + 1);
      start = i + 1;
      x = 0;
      lastSpace = -1;
      continue;
    }
    bool space = g.codepoint == U' ';
    // Spaces may hang past the edge; a visible glyph may not, unless it starts the line.
    if (wrap && !space && i > start && x + g.advance > maxWidth + 0.01f) {
      // Breaks after the line's last space, or right before this glyph if it has none. With
      // advances of 8 and maxWidth 32, "ab cd" overflows at d (32 + 8), so the first line keeps
      // "ab " and c starts the second.
      int next = lastSpace >= start ? lastSpace + 1 : i;
      EndLine(start, next);
      start = next;
      x = 0;
      // The part of the word already placed moves to the new line and needs fresh positions before
      // glyph i follows it.
      for (int j = start; j < i; ++j) {
        glyphs_[static_cast<size_t>(j)].x = x;
        x += glyphs_[static_cast<size_t>(j)].advance;
      }
      lastSpace = -1;
    }
    g.x = x;
    x += g.advance;
    if (space) lastSpace = i;
  }
  // Runs even with no glyphs left, so empty text has one line and a final '\n' adds an empty one.
  EndLine(start, n);
}

// Closes the glyph range [first, end). Inner spaces count towards the width through the x of the
// glyphs after them, while trailing ones do not.
void TextLayout::EndLine(int first, int end) {
  TextLine line{first, end - first, 0};
  int index = static_cast<int>(lines_.size());
  for (int i = first; i < end; ++i) {
    LaidGlyph& g = glyphs_[static_cast<size_t>(i)];
    g.line = index;
    if (g.codepoint != U' ' && g.codepoint != U'\n')
      line.width = std::max(line.width, g.x + g.advance);
  }
  lines_.push_back(line);
}

float TextLayout::width() const {
  float w = 0;
  for (auto& l : lines_) w = std::max(w, l.width);
  return w;
}

}  // namespace engine
