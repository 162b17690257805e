#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "testkit/Harness.h"

using engine::PixelPerfectCamera;
using engine::PlatformType;

namespace {

TEST(PixelPerfectCamera, ReferenceByPlatform) {
  EXPECT_EQ(PixelPerfectCamera::ReferenceFor(PlatformType::Watch), 128);
  EXPECT_EQ(PixelPerfectCamera::ReferenceFor(PlatformType::Mobile), 144);
  EXPECT_EQ(PixelPerfectCamera::ReferenceFor(PlatformType::PC), 160);
  EXPECT_EQ(PixelPerfectCamera::ReferenceFor(PlatformType::Console), 160);
}

struct ViewCase {
  int reference, windowW, windowH;
  int scale, targetW, targetH, offsetX, offsetY;
};

class PixelPerfectView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PixelPerfectView, WholeScaleShowsAtLeastTheReference) {
  const ViewCase& c = GetParam();
  testkit::Harness h;
  auto& cam = h.engine().CreateObject("cam");
  cam.AddComponent<engine::Camera>();
  cam.AddComponent<PixelPerfectCamera>().SetReference(c.reference);
  engine::RenderView v = h.engine().render().ComputeView(c.windowW, c.windowH);
  EXPECT_EQ(v.scale, c.scale);
  EXPECT_EQ(v.targetWidth, c.targetW);
  EXPECT_EQ(v.targetHeight, c.targetH);
  EXPECT_EQ(v.offsetX, c.offsetX);
  EXPECT_EQ(v.offsetY, c.offsetY);
  EXPECT_FLOAT_EQ(v.pixelsPerUnit, 16);
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelPerfectView,
                         ::testing::Values(ViewCase{160, 1280, 720, 4, 320, 180, 0, 0},
                                           ViewCase{160, 1283, 722, 4, 320, 180, 1, 1},
                                           ViewCase{128, 512, 512, 4, 128, 128, 0, 0},
                                           ViewCase{144, 1280, 720, 5, 256, 144, 0, 0},
                                           ViewCase{176, 1280, 720, 4, 320, 180, 0, 0},
                                           ViewCase{160, 100, 90, 1, 100, 90, 0, 0}));

TEST(Camera, FollowsItsTargetAndCentresTheView) {
  testkit::Harness h;
  auto& hero = h.engine().CreateObject("hero");
  auto& camObj = h.engine().CreateObject("cam");
  auto& cam = camObj.AddComponent<engine::Camera>();
  camObj.AddComponent<PixelPerfectCamera>();
  cam.target = &hero;
  cam.offset = {0, 0.5f};
  hero.SetPosition({10, -4});
  h.Step();
  EXPECT_EQ(camObj.Position(), (engine::Vec2{10, -3.5f}));
  engine::RenderView v = h.engine().render().ComputeView(1280, 720);
  // The followed point sits in the middle of the 320 x 180 target.
  EXPECT_EQ(v.PixelX(10), 160);
  EXPECT_EQ(v.PixelY(-3.5f), 90);
  EXPECT_EQ(v.PixelY(-2.5f), 90 - 16);  // world y runs up, pixels run down
}

TEST(Camera, TheLastEnabledCameraDrawsAndZoomChangesPixelsPerUnit) {
  testkit::Harness h;
  auto& player = h.engine().CreateObject("player_cam");
  auto& playerCam = player.AddComponent<engine::Camera>();
  auto& cutscene = h.engine().CreateObject("cutscene_cam");
  auto& cutsceneCam = cutscene.AddComponent<engine::Camera>();
  auto& pixel = cutscene.AddComponent<PixelPerfectCamera>();
  EXPECT_EQ(h.engine().render().ActiveCamera(), &cutsceneCam);
  pixel.pixelsPerUnit = 42;
  EXPECT_FLOAT_EQ(h.engine().render().ComputeView(1280, 720).pixelsPerUnit, 42);
  cutscene.SetActive(false);
  EXPECT_EQ(h.engine().render().ActiveCamera(), &playerCam);
  // Without a pixel-perfect component the orthographic size decides: 180 px over 10 units.
  EXPECT_FLOAT_EQ(h.engine().render().ComputeView(1280, 720).pixelsPerUnit, 18);
}

}  // namespace
