#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenDPad.h"
#include "engine/ui/OnScreenStick.h"

using engine::Vec2;

namespace {

class OnScreenTest : public ::testing::Test, public uitest::UiFixture {
 protected:
  OnScreenTest() {
    ui().SetOnScreenControlsShown(true);
    auto& base = Box(*canvasObject, "stick", {0, 80}, {100, 100});  // centre (50, 130)
    base.AddComponent<engine::UiImage>();
    auto& knob = base.CreateChild("knob").AddComponent<engine::UiRect>();
    knob.sizeDelta = {20, 20};
    stick = &base.AddComponent<engine::OnScreenStick>();
    stick->radius = 40;
    stick->knob = &knob;
    auto& b = Box(*canvasObject, "a", {260, 120}, {40, 40});
    b.AddComponent<engine::UiImage>();
    button = &b.AddComponent<engine::OnScreenButton>();
    button->control = "<OnScreen>/South";
    Layout();
  }
  Vec2 Stick() { return h.engine().input().GetVirtualVector("<OnScreen>/Stick"); }
  bool South() { return h.engine().input().GetVirtualButton("<OnScreen>/South"); }
  engine::OnScreenStick* stick;
  engine::OnScreenButton* button;
};

TEST_F(OnScreenTest, StickClampsToItsRadiusHasADeadZoneAndRecentres) {
  struct Case {
    Vec2 finger;
    Vec2 want;  // y up
  };
  const Case cases[] = {
      {{70, 130}, {0.5f, 0}},     {{50, 90}, {0, 1}},  // 40 up: full up
      {{50, 230}, {0, -1}},                            // far below: clamped to the radius
      {{52, 131}, {0, 0}},                             // inside the dead zone
      {{80, 170}, {0.6f, -0.8f}},                      // 50 away along (3, 4): clamped to 40
  };
  for (const auto& c : cases) {
    ui().PointerDown(3, {50, 130});
    ui().PointerMove(3, c.finger);
    EXPECT_NEAR(stick->value().x, c.want.x, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(stick->value().y, c.want.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    ui().PointerUp(3, c.finger);
    EXPECT_EQ(stick->value(), (Vec2{}));
    EXPECT_EQ(stick->knob->anchoredPosition, (Vec2{}));
  }
}

TEST_F(OnScreenTest, StickAndButtonTakeTheirOwnFingersThroughTheInput) {
  auto& input = h.engine().input();
  input.SetPointer(0, {50, 130}, true);
  h.Step();
  input.SetPointer(0, {90, 130}, true);
  input.SetPointer(1, {280, 140}, true);
  h.Step(2);  // the controls write for the frame after they read
  EXPECT_EQ(Stick(), (Vec2{1, 0}));
  EXPECT_TRUE(South());
  input.SetPointer(1, {280, 140}, false);
  h.Step(2);
  EXPECT_FALSE(South());
  EXPECT_EQ(Stick(), (Vec2{1, 0}));  // still held by the other finger
}

// A finger down and up again before the frame reads it still presses the button: it used to
// reach the button as neither held nor released, so the tap was lost.
TEST_F(OnScreenTest, ATapWithinOneFramePressesTheButtonForAFrame) {
  auto& input = h.engine().input();
  input.SetPointer(1, {280, 140}, true);
  input.SetPointer(1, {280, 140}, false);
  std::string trace;
  for (int f = 0; f < 4; ++f) {
    h.Step();
    trace += South() ? 'H' : '.';
  }
  EXPECT_EQ(trace, "H...");
}

TEST_F(OnScreenTest, HidingTheControlsLetsGoOfThemAndStopsHits) {
  ui().PointerDown(0, {90, 130});
  ui().PointerDown(1, {280, 140});
  ASSERT_TRUE(button->IsPressed());
  ui().SetOnScreenControlsShown(false);
  h.Step(2);
  EXPECT_EQ(Stick(), (Vec2{}));
  EXPECT_FALSE(South());
  EXPECT_FALSE(ui().Raycast({280, 140}));
  ui().PointerUp(1, {280, 140});  // the late release touches nothing
  EXPECT_FALSE(South());
}

TEST_F(OnScreenTest, DPadGivesOneOfFourDirections) {
  auto& pad = Box(*canvasObject, "pad", {120, 0}, {60, 60});  // centre (150, 30)
  auto& dpad = pad.AddComponent<engine::OnScreenDPad>();
  Layout();
  struct Case {
    Vec2 finger;
    Vec2 want;
  };
  const Case cases[] = {
      {{175, 35}, {1, 0}},  {{140, 5}, {0, 1}},  {{125, 40}, {-1, 0}},
      {{155, 58}, {0, -1}}, {{152, 31}, {0, 0}},
  };
  for (const auto& c : cases) {
    ui().PointerDown(5, c.finger);
    EXPECT_EQ(dpad.value(), c.want) << c.finger.x << "," << c.finger.y;
    ui().PointerUp(5, c.finger);
    EXPECT_EQ(dpad.value(), (Vec2{}));
  }
}

}  // namespace
