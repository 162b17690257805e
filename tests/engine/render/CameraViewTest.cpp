/*
 * Checks how a window size and the active camera become a RenderView: whole-number scale, target
 * size, offsets, centre and pixels per unit. The tests build a camera object, call ComputeView
 * with a window size and compare the fields. Following a target happens during a step, whereas
 * zoom, hiding and bounds show up in the next ComputeView without one. The bounds move the view's
 * centre and leave the camera object where it is.
 */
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

// One row of input and expected output. For 1283 x 722 with reference 160, 722 / 160 gives scale 4
// and a target of 320 x 180. The leftover 3 and 2 window pixels are halved and rounded down,
// giving offsets 1 and 1.
struct ViewCase {
  int reference, windowW, windowH;
  int scale, targetW, targetH, offsetX, offsetY;
};

class PixelPerfectView : public ::testing::TestWithParam<ViewCase> {};

// The scale is rounded down, so the view shows the reference or more: at 1280 x 720 a reference of
// 144 fits 5 times exactly, while 176 fits 4 times and leaves 180 visible. In the 100 x 90 window
// nothing fits once, and the scale stays at 1 instead of falling to 0.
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
  // Counted in target pixels, before the whole-number scale, so it stays the same in each row.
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
  // Needed before reading the position: it is this step that puts the camera at its target plus
  // the offset, -4 + 0.5 = -3.5.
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
  // Set directly, so the value wins over the 16 a pixel-perfect camera otherwise gives.
  pixel.pixelsPerUnit = 42;
  EXPECT_FLOAT_EQ(h.engine().render().ComputeView(1280, 720).pixelsPerUnit, 42);
  // Hiding the object takes its camera out of the running, and the one enabled earlier draws
  // again.
  cutscene.SetActive(false);
  EXPECT_EQ(h.engine().render().ActiveCamera(), &playerCam);
  // Without a pixel-perfect component the orthographic size decides: 180 px over 10 units.
  EXPECT_FLOAT_EQ(h.engine().render().ComputeView(1280, 720).pixelsPerUnit, 18);
}

// A 320 x 180 target at 16 pixels a unit reaches 10 x 5.625 units from its middle.
struct BoundsCase {
  const char* name;
  engine::Vec2 camera;
  engine::CameraBounds bounds;
  engine::Vec2 centre;
};

class CameraBoundsView : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(CameraBoundsView, KeepsTheViewOnTheMap) {
  const BoundsCase& c = GetParam();
  testkit::Harness h;
  auto& camObj = h.engine().CreateObject("cam");
  auto& cam = camObj.AddComponent<engine::Camera>();
  camObj.AddComponent<PixelPerfectCamera>();
  camObj.SetPosition(c.camera);
  cam.bounds = c.bounds;
  // No step comes before this, so the clamping has to happen while the view is computed.
  engine::RenderView v = h.engine().render().ComputeView(1280, 720);
  EXPECT_FLOAT_EQ(v.center.x, c.centre.x);
  EXPECT_FLOAT_EQ(v.center.y, c.centre.y);
  // Clamping the object itself would show here, since several rows have a centre that differs from
  // the camera position.
  EXPECT_EQ(camObj.Position(), c.camera) << "the camera itself still follows its target";
}

engine::CameraBounds Box(float x0, float y0, float x1, float y1) {
  engine::CameraBounds b;
  b.min = {x0, y0};
  b.max = {x1, y1};
  return b;
}

// Works on its own copy, so the same box can be used closed in one row and open in another.
engine::CameraBounds OpenRightAndTop(engine::CameraBounds b) {
  b.openRight = b.openTop = true;
  return b;
}

// The function at the end names each test after its row. GoogleTest wants these names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraBoundsView,
    ::testing::Values(
        // A house of 10 x 8 inside a view of 20 x 11.25: centred, wherever the player is.
        BoundsCase{"small_map_centred", {201.5f, 1.5f}, Box(200, 0, 210, 8), {205, 4}},
        // A 64 x 32 map: free in the middle, held at a closed edge and corner.
        BoundsCase{"inside", {30, 15}, Box(0, 0, 64, 32), {30, 15}},
        BoundsCase{"held_at_the_corner", {1.5f, 1.5f}, Box(0, 0, 64, 32), {10, 5.625f}},
        BoundsCase{"held_at_the_far_corner", {63.5f, 31.5f}, Box(0, 0, 64, 32), {54, 26.375f}},
        // A neighbour east and north: the view runs on over it there, but not west or south.
        BoundsCase{"open_towards_neighbours",
                   {63.5f, 31.5f},
                   OpenRightAndTop(Box(0, 0, 64, 32)),
                   {63.5f, 31.5f}},
        BoundsCase{"closed_sides_still_hold",
                   {0.5f, 0.5f},
                   OpenRightAndTop(Box(0, 0, 64, 32)),
                   {10, 5.625f}},
        // Narrower than the view with one side open: it stays against the closed side.
        BoundsCase{"narrow_open_one_side", {3, 3}, OpenRightAndTop(Box(0, 0, 8, 4)), {10, 5.625f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
