#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

// A window catches up on steps without drawing each one and draws again without stepping;
// the simulation's frames count steps, the platform's count drawings.
TEST(FixedStep, StepsAndDrawingsAreCountedApart) {
  engine::Engine e;
  platform::HeadlessPlatform headless;
  e.SetPlatform(&headless);
  e.Step(engine::Engine::kFixedStep, false);
  e.Step(engine::Engine::kFixedStep, false);
  e.Step(engine::Engine::kFixedStep);
  EXPECT_EQ(e.time().frameCount, 3);
  EXPECT_EQ(headless.framesRendered(), 1);
  e.Draw();
  EXPECT_EQ(e.time().frameCount, 3);
  EXPECT_EQ(headless.framesRendered(), 2);
  EXPECT_NEAR(e.time().time, 3 * engine::Engine::kFixedStep, 1e-6);
  e.SetPlatform(nullptr);
}
