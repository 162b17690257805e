#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlUiRenderer.h"
#include "platform/sdl/SdlUiTexts.h"
#include "testkit/Harness.h"

namespace {

TEST(SdlTextScale, WholeWindowPixelsPerFontPixel) {
  struct Case {
    float fontSize, windowPerUnit;
    int scale;
  };
  for (Case c : {Case{16, 1, 1}, Case{12, 4, 3}, Case{12, 3.6f, 3}, Case{12, 1.6f, 1},
                 Case{8, 4, 2}, Case{10, 1, 1}, Case{32, 2, 4}}) {
    EXPECT_EQ(platform::SdlUiTexts::WholeScale(c.fontSize, c.windowPerUnit), c.scale)
        << c.fontSize << " at " << c.windowPerUnit;
  }
}

class SdlText : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SdlOptions o;
    o.width = 640;
    o.height = 360;
    o.offscreen = true;
    o.renderDriver = "software";
    o.contentDir = ZEPH_CONTENT_DIR;
    o.audio = false;
    ASSERT_TRUE(sdl.Init(o, h.engine())) << (h.errors().empty() ? "" : h.errors().back());
    auto& canvas = h.engine().CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>().referenceResolution = {320, 180};
    canvas.AddComponent<engine::UiRect>().Stretch();
    auto& label = canvas.CreateChild("label");
    label.AddComponent<engine::UiRect>().Place({0, 0}, {300, 60}, {10, 10});
    text = &label.AddComponent<engine::UiText>();
    text->text = "First line\nand a second";
    text->fontSize = 16;
  }
  void TearDown() override { sdl.Shutdown(); }

  long Built() { return sdl.uiRenderer()->texts().lines().linesBuilt(); }
  void Frame() {
    h.Step();
    ASSERT_TRUE(sdl.ReadPixels(pixels, width, height));
  }

  testkit::Harness h;
  platform::SdlPlatform sdl;
  engine::UiText* text = nullptr;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

// A line is drawn into its texture once and copied from it until something it shows changes.
TEST_F(SdlText, LinesAreBuiltOnceAndAgainOnlyWhenTheyChange) {
  Frame();
  const long first = Built();
  EXPECT_EQ(first, 2);
  Frame();
  Frame();
  EXPECT_EQ(Built(), first) << "a steady frame built a line";
  text->maxVisibleCharacters = 13;  // the reveal moves into the second line only
  Frame();
  EXPECT_EQ(Built(), first + 1);
  text->color = {1, 0, 0, 1};
  Frame();
  EXPECT_EQ(Built(), first + 3);
  text->color.a = 0.5f;  // a fade is applied when the line is drawn
  Frame();
  EXPECT_EQ(Built(), first + 3);
  text->text = "Other words";
  Frame();
  EXPECT_EQ(Built(), first + 4);
}

// Text drawn at a whole scale with the pixel font read back dot for dot has no half-lit
// pixels: every pixel of the label is the panel's or the text's colour.
TEST_F(SdlText, TextPixelsAreWholeDotsInTheTextColour) {
  text->color = {1, 1, 1, 1};
  Frame();
  std::map<uint32_t, int> colours;
  for (int y = 20; y < 140; ++y) {
    for (int x = 20; x < 600; ++x) {
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
      ++colours[p[0] << 16 | p[1] << 8 | p[2]];
    }
  }
  ASSERT_TRUE(colours.count(0xFFFFFF)) << "no text drawn";
  EXPECT_TRUE(sdl.uiRenderer()->atlas().onPixelGrid()) << "the interface font is not read as dots";
  EXPECT_EQ(colours.size(), 2u) << "soft edges: the glyphs were blended";
}

}  // namespace
