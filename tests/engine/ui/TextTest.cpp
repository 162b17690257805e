#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/FixedTextMeasurer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiText.h"

using engine::Color;
using engine::FixedTextMeasurer;
using engine::TextLayout;

namespace {

// Every glyph 1 unit wide at size 2 (advance 0.5 x size), lines 2.5 high.
const FixedTextMeasurer kMeasurer;

// The laid-out lines as text, so a wrong break shows as the words it split.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out;
  for (auto& line : layout.lines()) {
    std::string s;
    for (int i = 0; i < line.count; ++i) {
      char32_t cp = layout.glyphs()[static_cast<size_t>(line.first + i)].codepoint;
      if (cp != U'\n') s += static_cast<char>(cp);
    }
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyWordsLongerThanALine) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"the cat sat", 7, {"the cat ", "sat"}},
      {"the cat sat", 11, {"the cat sat"}},
      {"the cat sat", 0, {"the cat sat"}},  // no wrapping
      {"abcdefghij xy", 4, {"abcd", "efgh", "ij ", "xy"}},
      {"one\ntwo  three", 20, {"one", "two  three"}},
      {"ends\n", 20, {"ends", ""}},
      {"<color=#ff0000>red</color> fox", 4, {"red ", "fox"}},  // tags take no room
  };
  for (const auto& c : cases) {
    TextLayout layout;
    layout.Build(c.text, kMeasurer, {2, c.width, 1});
    EXPECT_EQ(Lines(layout), c.want) << c.text << " at " << c.width;
    for (auto& line : layout.lines()) {
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width) << c.text;
      }
    }
  }
}

TEST(TextLayout, CountsVisibleCharactersWithoutTags) {
  struct Case {
    const char* text;
    int want;
  };
  const Case cases[] = {
      {"Hello", 5},
      {"<color=#ff8800>Hi</color> you", 6},
      {"<color=#ff880080>a<color=#00ff00>b</color>c</color>", 3},
      {"<color=red>x</color>", 20 - 8},  // a malformed opening tag is text; the closing one is not
      {"a < b", 5},
      {"<color=#12345>", 14},  // five digits: not a tag
      {"\xC3\xA9t\xC3\xA9", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextLayout::CountCharacters(c.text), c.want) << c.text;
    TextLayout layout;
    layout.Build(c.text, kMeasurer, {});
    EXPECT_EQ(layout.characterCount(), c.want) << c.text;
  }
}

TEST(TextLayout, TagsColourTheirCharactersAndNest) {
  TextLayout layout;
  layout.Build("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e", kMeasurer, {});
  const auto& g = layout.glyphs();
  ASSERT_EQ(g.size(), 5u);
  EXPECT_FALSE(g[0].tagged);
  EXPECT_EQ(g[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(g[2].color, (Color{0, 1, 0, 128 / 255.f}));
  EXPECT_EQ(g[3].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(g[4].tagged);
  EXPECT_FLOAT_EQ(g[4].x, 4 * 8);  // size 16: 8 per glyph, tags take no room
}

TEST(UiTextReveal, RevealCountsVisibleCharactersAndKeepsLettersInPlace) {
  uitest::UiFixture f;
  auto& obj = f.Box(*f.canvasObject, "label", {0, 0}, {40, 40});
  auto& text = obj.AddComponent<engine::UiText>();
  text.text = "<color=#ffff00>Hey</color> there";
  text.fontSize = 8;  // 4 per glyph: 10 glyphs a line
  EXPECT_EQ(text.CharacterCount(), 9);
  const TextLayout& full = text.Layout(f.ui().measurer(), 40);
  std::vector<float> before;
  for (auto& g : full.glyphs()) before.push_back(g.x);
  text.maxVisibleCharacters = 4;
  EXPECT_TRUE(text.Revealed(3));   // the space after the tagged word
  EXPECT_FALSE(text.Revealed(4));  // 't' of "there"
  const TextLayout& partial = text.Layout(f.ui().measurer(), 40);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(partial.glyphs()[i].x, before[i]);
}

TEST(UiTextReveal, AlignmentAndTruncationPlaceLinesInTheRect) {
  uitest::UiFixture f;
  auto& obj = f.Box(*f.canvasObject, "label", {0, 0}, {40, 25});
  auto& text = obj.AddComponent<engine::UiText>();
  text.text = "ab cd ef";
  text.fontSize = 8;  // glyphs 4 wide, lines 10 high; 40 wide fits "ab cd ef" at 32
  text.alignment = engine::TextAlign::Right;
  text.verticalAlignment = engine::TextVerticalAlign::Bottom;
  engine::UiRectF rect{10, 10, 20, 25};  // 5 glyphs: "ab cd " / "ef"
  const TextLayout& layout = text.Layout(f.ui().measurer(), rect.width);
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(text.LineOrigin(layout, 0, rect).x, 10 + 20 - 20);  // "ab cd" is 20 wide
  EXPECT_EQ(text.LineOrigin(layout, 1, rect).x, 10 + 20 - 8);
  EXPECT_EQ(text.LineOrigin(layout, 1, rect).y, 10 + 25 - 10);
  text.overflow = engine::TextOverflow::Truncate;
  EXPECT_EQ(text.DrawnLineCount(layout, 25), 2);
  EXPECT_EQ(text.DrawnLineCount(layout, 15), 1);
}

}  // namespace
