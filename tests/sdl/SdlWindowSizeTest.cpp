/*
 * Checks that a window size survives Format followed by Parse, and that Parse rejects malformed
 * text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sdl/SdlWindowSize.h"

namespace {

using platform::SdlWindowSize;

TEST(SdlWindowSize, RoundTripsAndRefusesDamagedFiles) {
  SdlWindowSize s{1000, 600, true};
  auto back = SdlWindowSize::Parse(s.Format());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 1000);
  EXPECT_EQ(back->height, 600);
  EXPECT_TRUE(back->fullscreen);

  // Covers missing fields, non-numeric text, a third field of 2, and extreme or negative sizes.
  for (const char* bad : {"", "1280", "1280 720", "abc 720 0", "1280 720 2", "10 720 0",
                          "1280 99999 0", "-1280 720 0"}) {
    EXPECT_FALSE(SdlWindowSize::Parse(bad)) << bad;
  }
}

}  // namespace
