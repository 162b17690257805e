/*
 * Checks the interface palette in two ways: that text stays readable on its panels, and that the
 * palette agrees with the one the art scripts use. The first test turns colours into luminances
 * and compares their contrast ratio with 4.5. The second reads the Python palette from the source
 * tree as text, so it needs no Python to run, and matches its entries against kAll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/ui/UiPalette.h"

namespace {

namespace palette = engine::palette;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Linear(float c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
  double la = Luminance(a), lb = Luminance(b);
  // The lighter colour is always the numerator, so argument order does not matter: white against
  // black gives 1.05 / 0.05 = 21, equal colours give 1. Alpha plays no part.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Palette, TextReadsOnEveryPanelItIsDrawnOn) {
  struct Pair {
    const char* what;
    engine::Color text, panel;
  };
  for (const Pair& p : {Pair{"dialogue", palette::dialogText, palette::dialogPanel},
                        Pair{"speaker", palette::dialogName, palette::buttonPanel},
                        Pair{"buttons", palette::buttonText, palette::buttonPanel},
                        Pair{"notices", palette::darkPanelText, palette::darkPanel},
                        Pair{"clock ring", palette::labelText, palette::labelOutline}}) {
    EXPECT_GE(Contrast(p.text, p.panel), 4.5) << p.what;
  }
}

// The interface's names are the art's: the same colour under the same name, every one.
TEST(Palette, IsTheArtGeneratorsPalette) {
  std::ifstream in(std::string(ZEPH_SOURCE_DIR) + "/tools/art/palette.py");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // Only entries spaced exactly like "name": (1, 2, 3) match; one written otherwise is skipped and
  // shows up as a short count below.
  std::regex entry(R"rx("(\w+)": \((\d+), (\d+), (\d+)\))rx");
  size_t found = 0;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    const auto art = engine::Color::FromRgba8(static_cast<uint8_t>(std::stoi((*it)[2])),
                                              static_cast<uint8_t>(std::stoi((*it)[3])),
                                              static_cast<uint8_t>(std::stoi((*it)[4])));
    bool same = false;
    for (const auto& named : palette::kAll)
      same = same || (named.name == name && named.color == art);
    EXPECT_TRUE(same) << name;
    ++found;
  }
  // The loop proves only that each art colour is in kAll; a colour present in kAll alone is caught
  // by the count.
  EXPECT_EQ(found, palette::kAll.size()) << "a colour of one palette is missing from the other";
}

}  // namespace
