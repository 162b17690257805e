/*
 * Checks how named actions turn device state into values, presses and events. The tests write
 * keys, axes or on-screen controls, step the harness one frame, then read the action, so a write
 * counts from the next step on. The fixture loads one bindings file and looks up the actions that
 * the tests share, covering composites, sticks, triggers, taps, map switching and injected input.
 */
#include <gtest/gtest.h>

#include "InputProbe.h"
#include "engine/data/DataNode.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

struct Actions : ::testing::Test {
  testkit::Harness h;
  // Bound to the engine inside h, so h must stay declared above it.
  Input& in = h.engine().input();
  InputAction* move = nullptr;
  InputAction* interact = nullptr;
  InputAction* zoom = nullptr;
  InputAction* stick = nullptr;
  void SetUp() override {
    in.LoadBindingsFile(std::string(ZEPH_TEST_DATA_DIR) + "/bindings.json");
    move = in.FindAction("Controls.Player/Move");
    // Found by its bare name, while the others name their map, and some their set as well.
    interact = in.FindAction("Interact");
    zoom = in.FindAction("Player/Zoom");
    stick = in.FindAction("Joystick.Player/JoystickMove");
    // A failed assertion in SetUp keeps the test body from running, so the tests can use the
    // pointers unchecked.
    ASSERT_TRUE(move && interact && zoom && stick);
  }
  static void ExpectVec(Vec2 v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
  }
};

}  // namespace

// Two keys at right angles give (1, 1), which is scaled to length 1: 1 / sqrt(2) is about 0.7071.
// Opposite keys add up to zero.
TEST_F(Actions, CompositeKeysGiveDirectionsWithUnitDiagonals) {
  struct Case {
    std::vector<Key> keys;
    float x, y;
  } cases[] = {
      {{Key::W}, 0, 1},         {{Key::A}, -1, 0}, {{Key::W, Key::D}, 0.7071f, 0.7071f},
      {{Key::W, Key::S}, 0, 0}, {{}, 0, 0},
  };
  for (const auto& c : cases) {
    for (Key k : c.keys) in.SetKey(k, true);
    h.Step();
    SCOPED_TRACE(c.keys.size());
    ExpectVec(move->ReadVector2(), c.x, c.y);
    // The extra step lets the release take effect, so each case starts from idle.
    in.ReleaseAll();
    h.Step();
  }
}

TEST_F(Actions, StickPassesTheDeadZoneAndTheStrongestControlWins) {
  in.SetGamepadAxis(GamepadAxis::LeftX, 0.05f);  // resting stick noise
  in.SetKey(Key::S, true);
  h.Step();
  // The noise must not tilt the vector or outweigh the key: the result is straight down.
  ExpectVec(move->ReadVector2(), 0, -1);
  in.SetKey(Key::S, false);
  h.Step();
  // The axis still holds 0.05 here, and the action has to read as fully idle.
  ExpectVec(move->ReadVector2(), 0, 0);
  EXPECT_FALSE(move->IsPressed());
  in.SetGamepadAxis(GamepadAxis::LeftX, 1);
  h.Step();
  ExpectVec(move->ReadVector2(), 1, 0);
}

TEST_F(Actions, OnScreenStickFeedsItsAction) {
  in.SetVirtualVector("<OnScreen>/Stick", {0.3f, -0.4f});
  h.Step();
  ExpectVec(stick->ReadVector2(), 0.3f, -0.4f);
  // For a vector action the single value is its length: sqrt(0.09 + 0.16) = 0.5.
  EXPECT_NEAR(stick->ReadValue(), 0.5f, 1e-4f);
  ExpectVec(move->ReadVector2(), 0, 0);  // the keyboard set does not read it
}

TEST_F(Actions, ButtonWithTwoKeysPressesOnceAndReleasesWhenBothAreUp) {
  int performed = 0, canceled = 0;
  interact->OnPerformed.Subscribe([&](const InputAction&) { ++performed; });
  interact->OnCanceled.Subscribe([&](const InputAction&) { ++canceled; });
  std::string trace;
  // The trace is taken inside the frame, in Update, where game code would read the same flags.
  h.engine().CreateObject("p").AddComponent<inputtest::Probe>([&](Input&) {
    trace += interact->WasPressedThisFrame() ? "P" : "";
    trace += interact->WasReleasedThisFrame() ? "R" : "";
    trace += interact->IsPressed() ? "H" : ".";
    trace += ' ';
  });
  in.SetKey(Key::Space, true);
  h.Step();
  // E goes down while Space holds the action, and Space then leaves while E holds it. Neither is
  // an edge of the action, so the trace shows plain "H" for both frames.
  in.SetKey(Key::E, true);
  h.Step();
  in.SetKey(Key::Space, false);
  h.Step();
  in.SetKey(Key::E, false);
  h.Step();
  EXPECT_EQ(trace, "PH H H R. ");
  EXPECT_EQ(performed, 1);
  EXPECT_EQ(canceled, 1);
}

TEST_F(Actions, TapWithinAFramePerformsThenCancelsInTheNext) {
  int performed = 0, canceled = 0;
  interact->OnPerformed.Subscribe([&](const InputAction&) { ++performed; });
  interact->OnCanceled.Subscribe([&](const InputAction&) { ++canceled; });
  in.SetKey(Key::Space, true);
  in.SetKey(Key::Space, false);
  h.Step();
  EXPECT_TRUE(interact->WasPressedThisFrame());
  EXPECT_TRUE(interact->Triggered());
  // Both writes came before the step, so the key is up already, yet the press is held for this
  // whole frame and the cancel waits for the next.
  EXPECT_TRUE(interact->IsPressed());
  EXPECT_EQ(performed, 1);
  EXPECT_EQ(canceled, 0);
  h.Step();
  EXPECT_FALSE(interact->WasPressedThisFrame());
  EXPECT_TRUE(interact->WasReleasedThisFrame());
  EXPECT_EQ(canceled, 1);
}

// A tap on a movement key reaches the vector and the held directions in its frame.
TEST_F(Actions, TappedCompositeKeyMovesForItsFrame) {
  in.SetKey(Key::A, true);
  in.SetKey(Key::A, false);
  h.Step();
  ExpectVec(move->ReadVector2(), -1, 0);
  // The order is up, down, left, right.
  EXPECT_EQ(move->ReadHeldDirections(), (std::array<bool, 4>{false, false, true, false}));
  h.Step();
  ExpectVec(move->ReadVector2(), 0, 0);
}

// Opposite keys cancel in the vector but each direction still reads held on its own.
TEST_F(Actions, HeldDirectionsReadEachControlOnItsOwn) {
  // A stick axis counts as a held direction once it passes half its range. Key and stick
  // directions are merged, as in the last case, where down comes from the key and left from the
  // stick.
  struct Case {
    std::vector<Key> keys;
    Vec2 stick;
    std::array<bool, 4> held;  // up, down, left, right
  } cases[] = {
      {{Key::W, Key::S}, {}, {true, true, false, false}},
      {{Key::A, Key::D}, {}, {false, false, true, true}},
      {{Key::W, Key::D}, {}, {true, false, false, true}},
      {{}, {0.2f, 0.9f}, {true, false, false, false}},    // the stick past half a push
      {{}, {-0.3f, 0.3f}, {false, false, false, false}},  // not far enough
      {{Key::S}, {-1, 0}, {false, true, true, false}},
  };
  for (const auto& c : cases) {
    for (Key k : c.keys) in.SetKey(k, true);
    in.SetGamepadAxis(GamepadAxis::LeftX, c.stick.x);
    in.SetGamepadAxis(GamepadAxis::LeftY, c.stick.y);
    h.Step();
    EXPECT_EQ(move->ReadHeldDirections(), c.held) << c.keys.size() << " " << c.stick.x;
    in.ReleaseAll();
    h.Step();
  }
  move->map().Disable();
  in.SetKey(Key::W, true);
  h.Step();
  // W is down on the device, but a disabled map reports no direction.
  EXPECT_EQ(move->ReadHeldDirections(), (std::array<bool, 4>{}));
}

TEST_F(Actions, TriggerPastItsPressPointIsAPress) {
  // A trigger is analog, so 0.3 counts as not pressed and 0.9 as pressed. The press edge shows in
  // the frame that crosses the point, not in later frames at the same value.
  in.SetGamepadAxis(GamepadAxis::RightTrigger, 0.3f);
  h.Step();
  EXPECT_FALSE(interact->IsPressed());
  in.SetGamepadAxis(GamepadAxis::RightTrigger, 0.9f);
  h.Step();
  EXPECT_TRUE(interact->WasPressedThisFrame());
  h.Step();
  EXPECT_TRUE(interact->IsPressed());
  EXPECT_FALSE(interact->WasPressedThisFrame());
  in.SetGamepadAxis(GamepadAxis::RightTrigger, 0);
  h.Step();
  EXPECT_TRUE(interact->WasReleasedThisFrame());
}

TEST_F(Actions, ValueActionPerformsOnEachChangeAndCancelsAtZero) {
  std::vector<float> performed;
  int canceled = 0;
  zoom->OnPerformed.Subscribe([&](const InputAction& a) { performed.push_back(a.ReadValue()); });
  zoom->OnCanceled.Subscribe([&](const InputAction&) { ++canceled; });
  // The repeated 0.25 is no change and adds no event. The final 0 raises the cancel instead of a
  // third performed.
  for (float v : {0.25f, 0.25f, 0.75f, 0.f}) {
    in.SetGamepadAxis(GamepadAxis::LeftTrigger, v);
    h.Step();
    zoom->ReadValue();  // someone reads it each frame
  }
  EXPECT_EQ(performed, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(canceled, 1);
}

TEST_F(Actions, DisabledMapReadsIdleAndCancelsWhatWasHeld) {
  int canceled = 0;
  move->OnCanceled.Subscribe([&](const InputAction&) { ++canceled; });
  in.SetKey(Key::D, true);
  h.Step();
  ExpectVec(move->ReadVector2(), 1, 0);
  // D stays down throughout. Disabling ends the action as a release would, with one cancel, though
  // no device changed.
  move->map().Disable();
  h.Step();
  ExpectVec(move->ReadVector2(), 0, 0);
  EXPECT_FALSE(move->IsPressed());
  EXPECT_EQ(canceled, 1);
  move->map().Enable();
  h.Step();
  ExpectVec(move->ReadVector2(), 1, 0);  // the key is still down
}

TEST_F(Actions, MapsStartAsTheFileSaysAndOnScreenButtonsWork) {
  InputAction* submit = in.FindAction("UI/Submit");
  ASSERT_NE(submit, nullptr);
  // A lookup finds actions in disabled maps too, so the map can be switched on through its own
  // action.
  EXPECT_FALSE(submit->map().enabled());
  submit->map().Enable();
  in.SetVirtualButton("<OnScreen>/A", true);
  h.Step();
  EXPECT_TRUE(submit->WasPressedThisFrame());
}

TEST_F(Actions, LookupsByQualifiedAndPlainNames) {
  // Two sets have a map called "Player"; the bare name gives the one in Controls.
  EXPECT_EQ(in.FindMap("Player"), in.FindMap("Controls.Player"));
  EXPECT_NE(in.FindMap("Joystick.Player"), in.FindMap("Controls.Player"));
  // A qualified lookup does not fall back to another set, where Player does have a Move.
  EXPECT_EQ(in.FindAction("Joystick.Player/Move"), nullptr);
  EXPECT_EQ(in.FindAction("Nope/Move"), nullptr);
  EXPECT_EQ(move->bindings().size(), 3u);
}

TEST_F(Actions, HandlersReadTheSameFramesState) {
  Vec2 seen;
  // The handler of one action reads a different one. It must see the W written for the same frame,
  // not the idle state of the frame before.
  interact->OnPerformed.Subscribe([&](const InputAction&) { seen = move->ReadVector2(); });
  in.SetKey(Key::Space, true);
  in.SetKey(Key::W, true);
  h.Step();
  interact->IsPressed();
  ExpectVec(seen, 0, 1);
}

TEST_F(Actions, InjectedActionsActLikeTheirControls) {
  int performed = 0;
  interact->OnPerformed.Subscribe([&](const InputAction&) { ++performed; });
  // An injected state holds until the matching false, and goes through the same press and release
  // edges as a key. The release adds no second performed.
  interact->Inject(true);
  h.Step();
  EXPECT_TRUE(interact->WasPressedThisFrame());
  interact->Inject(false);
  h.Step();
  EXPECT_TRUE(interact->WasReleasedThisFrame());
  EXPECT_EQ(performed, 1);
  move->Inject(true, {0.5f, -0.5f});
  h.Step();
  ExpectVec(move->ReadVector2(), 0.5f, -0.5f);
  move->Inject(false);
  h.Step();
  ExpectVec(move->ReadVector2(), 0, 0);
}
