/*
 * Checks how raw device writes become per-frame state for keys, buttons, pointers, typed text and
 * on-screen controls. A write may come between frames or while the platform is polled, and in both
 * cases its edge has to show in exactly one frame of the game's Update. Most tests record one
 * short string per frame through a Probe component and compare the whole sequence. ButtonState is
 * also driven directly, to pin how long an unread edge is kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InputProbe.h"
#include "testkit/Harness.h"

using namespace engine;
using inputtest::PollingPlatform;
using inputtest::Probe;

namespace {

// One letter per frame: P pressed, R released, H held, '.' idle.
std::string Trace(const Input& in, Key k) {
  // The letters can combine: "PH" is a fresh press, and "PRH" a frame that saw a release and a new
  // press. The dot appears when none applies.
  std::string s;
  if (in.GetKeyDown(k)) s += 'P';
  if (in.GetKeyUp(k)) s += 'R';
  if (in.GetKey(k)) s += 'H';
  return s.empty() ? "." : s;
}

// Collects the state of W as seen from Update in each frame. The probe keeps a pointer to this
// object, so it must stay where it was built.
struct KeyTrace {
  testkit::Harness h;
  std::vector<std::string> frames;
  KeyTrace() {
    h.engine().CreateObject("probe").AddComponent<Probe>(
        [this](Input& in) { frames.push_back(Trace(in, Key::W)); });
    h.Step();  // the probe's first frame
    // Dropped so that the recorded frames start with the test's own input.
    frames.clear();
  }
};

}  // namespace

TEST(KeyState, PressBetweenFramesCountsForTheNextFrameOnce) {
  KeyTrace t;
  // Written once, before three steps: the press edge shows in the first of them and the held state
  // in all three.
  t.h.engine().input().SetKey(Key::W, true);
  t.h.Step(3);
  t.h.engine().input().SetKey(Key::W, false);
  t.h.Step(2);
  EXPECT_EQ(t.frames, (std::vector<std::string>{"PH", "H", "H", "R", "."}));
}

// A press counts for the frame it lands in: a tap is held for that frame, released in the
// next. It used to read pressed and released but not held, so whatever read the held state
// (the movement keys, composite actions, widgets under a finger) missed it.
TEST(KeyState, TapWithinOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
  KeyTrace t;
  t.h.engine().input().SetKey(Key::W, true);
  t.h.engine().input().SetKey(Key::W, false);
  t.h.Step(3);
  EXPECT_EQ(t.frames, (std::vector<std::string>{"PH", "R", "."}));
}

// Every digital control keeps a tap, whichever device writes it: keys, gamepad and mouse
// buttons, on-screen buttons and pointers (mouse or finger).
TEST(KeyState, EveryKindOfControlKeepsATapForItsFrame) {
  // Pairs a way of writing a control with a way of reading it back, so one loop can put the same
  // tap through each device.
  struct Case {
    const char* what;
    std::function<void(Input&, bool)> write;
    std::function<std::string(const Input&)> trace;
  };
  auto pointer = [](const Input& in) {
    const Pointer* p = in.FindPointer(2);
    // A finger that has left the screen has no pointer at all, which the trace shows as "-", apart
    // from one that is merely up.
    if (!p) return std::string("-");
    std::string s = std::string(p->pressedThisFrame ? "P" : "") + (p->releasedThisFrame ? "R" : "");
    return s + (p->down ? "H" : ".");
  };
  const Case cases[] = {
      {"key", [](Input& in, bool d) { in.SetKey(Key::Space, d); },
       [](const Input& in) { return Trace(in, Key::Space); }},
      {"pad", [](Input& in, bool d) { in.SetGamepadButton(GamepadButton::South, d); },
       [](const Input& in) {
         std::string s = std::string(in.GetGamepadButtonDown(GamepadButton::South) ? "P" : "") +
                         (in.GetGamepadButtonUp(GamepadButton::South) ? "R" : "") +
                         (in.GetGamepadButton(GamepadButton::South) ? "H" : "");
         return s.empty() ? std::string(".") : s;
       }},
      {"mouse", [](Input& in, bool d) { in.SetMouseButton(MouseButton::Left, d); },
       [](const Input& in) {
         std::string s = std::string(in.GetMouseButtonDown(MouseButton::Left) ? "P" : "") +
                         (in.GetMouseButtonUp(MouseButton::Left) ? "R" : "") +
                         (in.GetMouseButton(MouseButton::Left) ? "H" : "");
         return s.empty() ? std::string(".") : s;
       }},
      {"on-screen button", [](Input& in, bool d) { in.SetVirtualButton("<OnScreen>/B", d); },
       [](const Input& in) {
         // Read by held state alone, so its release frame looks idle: "H", then dots.
         return std::string(in.GetVirtualButton("<OnScreen>/B") ? "H" : ".");
       }},
      {"finger",
       [](Input& in, bool d) {
         in.SetPointer(2, {5, 6}, d);
       },
       pointer},
  };
  // Matched to the cases by index. The finger shows "R." because its trace adds the dot whenever
  // it is up, while the others add it just when nothing else applies.
  const std::vector<std::string> expected[] = {
      {"PH", "R", "."}, {"PH", "R", "."}, {"PH", "R", "."}, {"H", ".", "."}, {"PH", "R.", "-"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The same tap must give the same frames whether it comes before the step or in the middle of
    // it.
    for (bool duringPoll : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (duringPoll ? " during the poll" : " between frames"));
      Engine e;
      PollingPlatform platform;
      // The engine is built directly here, since the test needs its own platform to write during
      // the poll.
      e.SetPlatform(&platform);
      std::vector<std::string> frames;
      e.CreateObject("probe").AddComponent<Probe>(
          [&](Input& in) { frames.push_back(c.trace(in)); });
      e.Step(1 / 60.f);
      frames.clear();
      // Down and up with no frame between them, the shortest press a device can deliver.
      auto tap = [&c](Input& in) {
        c.write(in, true);
        c.write(in, false);
      };
      if (duringPoll) {
        platform.nextPoll.push_back(tap);
      } else {
        tap(e.input());
      }
      for (int f = 0; f < 3; ++f) e.Step(1 / 60.f);
      EXPECT_EQ(frames, expected[i]);
    }
  }
}

TEST(KeyState, RepeatedDownIsNoNewPress) {
  KeyTrace t;
  auto& in = t.h.engine().input();
  in.SetKey(Key::W, true);
  t.h.Step();
  // The key is held already, so this write changes nothing and the second frame shows "H" without
  // a "P".
  in.SetKey(Key::W, true);  // key repeat from the device
  t.h.Step();
  EXPECT_EQ(t.frames, (std::vector<std::string>{"PH", "H"}));
}

TEST(KeyState, WritesDuringThePollCountForTheSameFrame) {
  Engine e;
  PollingPlatform platform;
  e.SetPlatform(&platform);
  std::vector<std::string> frames;
  e.CreateObject("probe").AddComponent<Probe>(
      [&](Input& in) { frames.push_back(Trace(in, Key::Space)); });
  e.Step(1 / 60.f);
  frames.clear();
  // The poll runs before Update within a step, so this press is seen in the very step that polls
  // it. The queue is emptied after each poll, so the write happens once.
  platform.nextPoll.push_back([](Input& in) { in.SetKey(Key::Space, true); });
  e.Step(1 / 60.f);
  e.Step(1 / 60.f);
  platform.nextPoll.push_back([](Input& in) {
    in.SetKey(Key::Space, false);
    in.SetKey(Key::Space, true);
    in.SetKey(Key::Space, false);
  });
  e.Step(1 / 60.f);
  e.Step(1 / 60.f);
  // Let go, pressed again and let go within one poll: the last press still holds this frame.
  EXPECT_EQ(frames, (std::vector<std::string>{"PH", "H", "PRH", "R"}));
}

TEST(KeyState, AnEdgeNobodyReadIsKeptOneFrameNotMore) {
  // Used without an engine to follow the edges step by step. NewFrame is told whether the frame
  // now ending went unread, in which case its edges get one more frame. The press survives the
  // first call and is dropped by the second, while held stays true because it is a state, not an
  // edge.
  ButtonState b;
  b.Set(true, false);  // during an unread frame
  b.NewFrame(true);
  EXPECT_TRUE(b.pressed);
  b.NewFrame(true);  // still unread: it was carried once already
  EXPECT_FALSE(b.pressed);
  EXPECT_TRUE(b.held);
  b.Set(false, true);  // after a read: the next frame's
  b.NewFrame(false);
  EXPECT_TRUE(b.released);
  EXPECT_FALSE(b.pressed);
  b.NewFrame(true);  // promoted edges not yet read may also be carried once
  EXPECT_TRUE(b.released);
  b.NewFrame(true);
  EXPECT_FALSE(b.released);
}

TEST(KeyState, MarkedFrameEndsNeedNoReads) {
  Engine e;
  auto& in = e.input();
  e.Step(1 / 60.f);
  // Marks the frame as finished even though nothing read the input in it, so the key written next
  // belongs to the coming frame.
  in.EndFrame();
  in.SetKey(Key::A, true);
  e.Step(1 / 60.f);
  in.EndFrame();
  // Reading after EndFrame still gives the state of the frame just ended. One step later the edge
  // is gone and the key is merely held.
  EXPECT_TRUE(in.GetKeyDown(Key::A));
  e.Step(1 / 60.f);
  in.EndFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::A));
  EXPECT_TRUE(in.GetKey(Key::A));
}

TEST(KeyState, ReleaseAllLetsGoOfHeldKeys) {
  KeyTrace t;
  auto& in = t.h.engine().input();
  in.SetKey(Key::W, true);
  t.h.Step();
  // Acts like a release of each held key: the next frame shows an ordinary release edge, so code
  // waiting for one is not left hanging.
  in.ReleaseAll();
  t.h.Step();
  EXPECT_EQ(t.frames, (std::vector<std::string>{"PH", "R"}));
}

TEST(KeyNames, RoundTripAndScriptNames) {
  // Starts at 1, so the key with value 0 is not expected to have a name that reads back.
  for (size_t i = 1; i < kKeyCount; ++i) {
    auto k = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  }
  for (const char* name : {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "LeftShift",
                           "Escape", "Tab", "Return", "Q", "Z"})
    EXPECT_TRUE(KeyFromName(name).has_value()) << name;
  EXPECT_FALSE(KeyFromName("None"));
  // Names are matched with their exact case.
  EXPECT_FALSE(KeyFromName("w"));
  EXPECT_FALSE(KeyFromName(""));
}

TEST(Gamepad, StickDeadZoneRescales) {
  testkit::Harness h;
  auto& in = h.engine().input();
  // What lies beyond the dead zone is stretched to the full range, so values grow from 0 at its
  // edge instead of jumping to 0.2. The test uses the length of the vector, not each axis: (0.1,
  // 0.1) is about 0.14 long and reads as zero.
  in.SetStickDeadZone(0.2f);
  struct Case {
    Vec2 raw;
    Vec2 expected;
  } cases[] = {
      {{0.1f, 0.1f}, {0, 0}},        // inside the dead zone
      {{0.6f, 0}, {0.5f, 0}},        // (0.6 - 0.2) / 0.8
      {{0, -1}, {0, -1}},            // full push
      {{1, 1}, {0.7071f, 0.7071f}},  // a corner is clamped to length 1
  };
  for (const auto& c : cases) {
    in.SetGamepadAxis(GamepadAxis::LeftX, c.raw.x);
    in.SetGamepadAxis(GamepadAxis::LeftY, c.raw.y);
    // Read right after the write with no step between: axis values, unlike button edges, do not
    // wait for a frame.
    Vec2 v = in.ReadStick(GamepadStick::Left);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.raw.x << "," << c.raw.y;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.raw.x << "," << c.raw.y;
  }
  in.SetGamepadAxis(GamepadAxis::RightTrigger, -0.5f);
  EXPECT_EQ(in.GetGamepadAxis(GamepadAxis::RightTrigger), 0.f);  // triggers do not go negative
}

TEST(Pointers, TouchLifecycleAndMouseHover) {
  testkit::Harness h;
  auto& in = h.engine().input();
  in.SetPointer(3, {10, 20}, true);
  h.Step();
  ASSERT_EQ(in.Pointers().size(), 1u);
  EXPECT_TRUE(in.Pointers()[0].pressedThisFrame);
  EXPECT_TRUE(in.Pointers()[0].down);
  // The finger lifts at a new place, and the release frame must report that last position.
  in.SetPointer(3, {12, 20}, false);
  in.SetPointer(Pointer::kMouseId, {50, 60}, false);  // hovering mouse
  h.Step();
  const Pointer* finger = in.FindPointer(3);
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(finger->releasedThisFrame);
  EXPECT_FALSE(finger->pressedThisFrame);
  EXPECT_EQ(finger->position, (Vec2{12, 20}));
  h.Step();
  EXPECT_EQ(in.FindPointer(3), nullptr);  // gone the frame after release
  // The mouse stays listed while no button is down, since hovering needs its position; a lifted
  // finger does not.
  ASSERT_NE(in.FindPointer(Pointer::kMouseId), nullptr);
  EXPECT_EQ(in.PrimaryPointerPosition(), (Vec2{50, 60}));
  // The mouse goes away when it is removed by hand, and is gone after the next step.
  in.RemovePointer(Pointer::kMouseId);
  h.Step();
  EXPECT_TRUE(in.Pointers().empty());
}

TEST(Pointers, TwoFingersAreTrackedApart) {
  testkit::Harness h;
  auto& in = h.engine().input();
  in.SetPointer(0, {1, 1}, true);
  h.Step();
  in.SetPointer(1, {2, 2}, true);
  h.Step();
  ASSERT_EQ(in.Pointers().size(), 2u);
  // Finger 0 went down a frame earlier, so its edge is over, and the arrival of finger 1 must not
  // renew it.
  EXPECT_FALSE(in.FindPointer(0)->pressedThisFrame);
  EXPECT_TRUE(in.FindPointer(1)->pressedThisFrame);
}

TEST(TextTyped, BelongsToOneFrame) {
  testkit::Harness h;
  auto& in = h.engine().input();
  std::vector<std::string> seen;
  h.engine().CreateObject("field").AddComponent<Probe>(
      [&](Input& i) { seen.push_back(i.TextTyped()); });
  // Pieces that arrive before the same frame are joined in order; the next frame starts empty.
  in.AddText("he");
  in.AddText("llo");
  h.Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"hello", ""}));
}

TEST(VirtualControls, ButtonEdgesAndVectorClamp) {
  testkit::Harness h;
  auto& in = h.engine().input();
  in.SetVirtualButton("<OnScreen>/A", true);
  // (3, 4) has length 5 and is cut to length 1 with its direction kept: (0.6, 0.8).
  in.SetVirtualVector("<OnScreen>/Stick", {3, 4});
  h.Step();
  EXPECT_TRUE(in.GetVirtualButton("<OnScreen>/A"));
  Vec2 v = in.GetVirtualVector("<OnScreen>/Stick");
  EXPECT_NEAR(v.x, 0.6f, 1e-5f);
  EXPECT_NEAR(v.y, 0.8f, 1e-5f);
  // A control that was not written to reads as the zero vector, so callers need no check for its
  // existence.
  EXPECT_EQ(in.GetVirtualVector("<OnScreen>/Nothing"), (Vec2{}));
}
