/*
 * Derives the drawn light from several values of globalLightIntensity and checks that full
 * intensity gives white, near darkness stays on or above nightFloor, and the stored intensity is
 * not altered by the reading.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"
#include "testkit/Harness.h"

namespace {

// The clock's light stays what it is; only what is drawn is lifted onto the moonlit floor.
TEST(NightLight, DrawnLightRisesFromAMoonlitFloorToDaylight) {
  testkit::Harness h;
  engine::RenderWorld& world = h.engine().render();
  world.globalLightIntensity = 1;
  EXPECT_EQ(world.DrawnLight(), engine::Color::White());

  world.globalLightIntensity = 0.01f;
  engine::Color night = world.DrawnLight();
  EXPECT_FLOAT_EQ(world.globalLightIntensity, 0.01f);
  EXPECT_GE(night.r, world.nightFloor.r);
  EXPECT_GE(night.b, world.nightFloor.b);
  EXPECT_GT(night.b, night.r) << "moonlight is blue";
  EXPECT_GT(night.g + night.b + night.r, 0.6f) << "the world still reads";

  // Starts at -1 so that even a black result at intensity 0 would pass the first comparison.
  float last = -1;
  for (float k : {0.f, 0.01f, 0.093f, 0.5f, 0.917f, 1.f}) {
    world.globalLightIntensity = k;
    engine::Color c = world.DrawnLight();
    EXPECT_GT(c.r + c.g + c.b, last) << k;
    last = c.r + c.g + c.b;
  }
}

}  // namespace
