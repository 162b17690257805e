/*
 * Checks the conversion between numbers and text that data and dumps rely on: the shortest text
 * that still reads back to the same float, a point as decimal mark in any locale, strict parsing
 * that takes the whole text or refuses it, and splitting that keeps empty fields.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace engine;

TEST(NumberText, FloatsUseShortestInvariantText) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{44.5f, "44.5"},     {0.1f, "0.1"},     {3.f, "3"},      {-0.f, "0"},
               {-12.25f, "-12.25"}, {0.591f, "0.591"}, {1e-7f, "1e-07"}};
  for (auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.value;
}

TEST(NumberText, LocaleDoesNotChangeText) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string because a later setlocale call may overwrite the buffer behind the
  // returned pointer.
  std::string saved = old ? old : "C";
  // The call gives null where the German locale is not installed, and the checks are then skipped.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_EQ(FormatFloat(1.5f), "1.5");
    float f = 0;
    EXPECT_TRUE(TryParseFloat("1.5", f));
    EXPECT_FLOAT_EQ(f, 1.5f);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, FloatRoundTrips) {
  for (float v : {0.3f, 123456.7f, 1.f / 3.f, -9.6f, 1e30f}) {
    float back = 0;
    ASSERT_TRUE(TryParseFloat(FormatFloat(v), back));
    // Compared exactly, not nearly: the text must carry enough digits to restore the same float.
    EXPECT_EQ(back, v);
  }
}

TEST(NumberText, ParsesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"12", true, 12},        {"-4", true, -4},  {"+7", true, 7},
               {"", false, 0},          {" 1", false, 0},  {"1 ", false, 0},
               {"1.5", false, 0},       {"abc", false, 0}, {"2147483647", true, 2147483647},
               {"2147483648", false, 0}};
  // The value is compared just on success, so the cases say nothing about what a refused parse
  // leaves in v.
  for (auto& c : cases) {
    int v = -99;
    EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  float f;
  EXPECT_FALSE(TryParseFloat("1,5", f));
  EXPECT_FALSE(TryParseFloat("nan", f));
  EXPECT_TRUE(TryParseFloat("-0.25", f));
  EXPECT_FLOAT_EQ(f, -0.25f);
}

TEST(NumberText, SplitKeepsEmptyFields) {
  using V = std::vector<std::string>;
  // The number of fields is the number of separators plus one, so even empty text gives one empty
  // field.
  EXPECT_EQ(Split("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (V{""}));
  EXPECT_EQ(Split(",", ','), (V{"", ""}));
  EXPECT_EQ(Split("x!y!", '!'), (V{"x", "y", ""}));
}
