#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class TextMeasurer;

// One character of laid-out text. Every character of the source except colour tags gets
// one, spaces and line breaks included, so its place in the list is its visible index
// (what a typed reveal counts).
struct LaidGlyph {
  char32_t codepoint = 0;
  float x = 0;  // from the line's start
  float advance = 0;
  int line = 0;
  Color color = Color::White();
  bool tagged = false;  // color comes from a tag, not from the text's own colour
};

struct TextLine {
  int first = 0;  // glyph index
  int count = 0;
  float width = 0;  // without trailing spaces
};

// Text with simple colour tags (<color=#rrggbb> or #rrggbbaa ... </color>, nestable) broken
// into lines: at spaces when a word would pass maxWidth, inside a word only when it alone
// is wider than a line, and at every '\n'. Anything that is not a well-formed colour tag is
// plain text. Building again reuses the lists, so steady text does not allocate.
class TextLayout {
 public:
  struct Options {
    float size = 16;
    float maxWidth = 0;  // 0 or less: no wrapping
    float lineSpacing = 1;
    bool richText = true;  // false: tags are plain text (what a player typed)
  };

  void Build(std::string_view text, const TextMeasurer& measurer, const Options& options);

  const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
  const std::vector<TextLine>& lines() const { return lines_; }
  int characterCount() const { return static_cast<int>(glyphs_.size()); }
  float lineHeight() const { return lineHeight_; }  // line spacing included
  float width() const;                              // the widest line
  float height() const { return lineHeight_ * static_cast<float>(lines_.size()); }

  // Visible characters of tagged text, without laying it out.
  static int CountCharacters(std::string_view text);
  // Parses a tag at text[pos] ('<'): its length, and for an opening tag its colour.
  static size_t ParseTag(std::string_view text, size_t pos, bool& opening, Color& color);

 private:
  void Parse(std::string_view text, const TextMeasurer& measurer, float size, bool richText);
  void Wrap(float maxWidth);
  void EndLine(int first, int end);

  std::vector<LaidGlyph> glyphs_;
  std::vector<TextLine> lines_;
  float lineHeight_ = 0;
};

}  // namespace engine
