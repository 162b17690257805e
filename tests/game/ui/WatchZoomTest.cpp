/*
 * Checks the zoom factor chosen for a platform and a screen aspect against a table of expected
 * values.
 */
#include <gtest/gtest.h>

#include "game/ui/WatchZoom.h"

namespace {

using engine::PlatformType;

TEST(WatchZoom, FollowsThePlatformAndTheScreensShape) {
  struct Case {
    PlatformType platform;
    float aspect;
    float scale;
  };
  // Only the Mobile rows vary with the aspect, and several sit on either side of a change: 1.5
  // gives 1.96, 1.51 gives 2.15. The factor does not simply grow: 1.78 gives 2.6, 1.91 gives 2.5
  // and 2.2 drops to 1.
  const Case cases[] = {
      {PlatformType::Watch, 1.f, 1.22f},     {PlatformType::Watch, 2.5f, 1.22f},
      {PlatformType::Mobile, 1.33f, 1.96f},  {PlatformType::Mobile, 1.5f, 1.96f},
      {PlatformType::Mobile, 1.51f, 2.15f},  {PlatformType::Mobile, 1.6f, 2.15f},
      {PlatformType::Mobile, 1.61f, 2.17f},  {PlatformType::Mobile, 1.67f, 2.31f},
      {PlatformType::Mobile, 1.777f, 2.31f}, {PlatformType::Mobile, 1.78f, 2.6f},
      {PlatformType::Mobile, 1.91f, 2.5f},   {PlatformType::Mobile, 2.1f, 2.91f},
      {PlatformType::Mobile, 2.16f, 2.91f},  {PlatformType::Mobile, 2.2f, 1.f},
      {PlatformType::Mobile, 2.22f, 1.f},    {PlatformType::PC, 1.78f, 2.6f},
      {PlatformType::PC, 2.4f, 2.6f},        {PlatformType::Console, 1.33f, 2.6f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(game::WatchZoom::For(c.platform, c.aspect), c.scale)
        << engine::PlatformTypeName(c.platform) << " " << c.aspect;
}

}  // namespace
