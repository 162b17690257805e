/*
 * Checks the test harness itself: when simulated input becomes visible, what survives a restart,
 * and how a fixed date and scripted random numbers reach the engine. Other tests count frames by
 * its steps, so the exact numbers here matter to them.
 */
#include "testkit/Harness.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {
struct KeyWatcher : Component {
  std::vector<long long> pressedFrames;
  void Update() override {
    if (engine().input().GetKeyDown(Key::Space))
      pressedFrames.push_back(engine().time().frameCount);
  }
};
}  // namespace

TEST(Harness, TapIsSeenOnceOnTheNextFrame) {
  testkit::Harness h;
  auto& w = h.engine().CreateObject("w").AddComponent<KeyWatcher>();
  h.Step(2);
  h.Tap(Key::Space);
  h.Step(3);
  // Two steps pass before the tap, so it is seen on frame 3. Frames 4 and 5 add nothing, which
  // shows that the key does not stay down.
  EXPECT_EQ(w.pressedFrames, (std::vector<long long>{3}));
}

TEST(Harness, RestartKeepsTheStores) {
  testkit::Harness h;
  h.secureStore().SetString("PlayerName", "Nova");
  h.plainStore().SetInt("MoveState", 1);
  bool closed = false;
  // Subscribed on the engine that Restart ends. The frame count of 0 further down comes from the
  // new one.
  h.engine().app().OnClose.Subscribe([&] { closed = true; });
  h.Restart();
  EXPECT_TRUE(closed);
  EXPECT_EQ(h.secureStore().GetString("PlayerName"), "Nova");
  EXPECT_EQ(h.plainStore().GetInt("MoveState"), 1);
  EXPECT_EQ(h.engine().time().frameCount, 0);
}

TEST(Harness, InjectedDateAndScriptedRandom) {
  auto scripted = std::make_unique<ScriptedRandom>();
  // Filled before the move, because afterwards the harness owns the generator and this pointer is
  // null.
  scripted->Int(4);
  testkit::Harness h(std::move(scripted));
  h.SetDate({2026, 12, 24, 18, 30, 0});
  EXPECT_EQ(h.engine().app().Now().day, 24);
  EXPECT_EQ(h.engine().random().Range(0, 10), 4);
}
