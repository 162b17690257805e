/*
 * Checks three small core services on their own, without an engine: event dispatch while handlers
 * change the subscriber list, delivery of log entries to listeners, and the split between scaled
 * and real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

TEST(Event, UnsubscribeDuringInvokeSkipsLaterHandler) {
  Event<int> e;
  std::vector<int> calls;
  // Declared before the first handler because that handler captures it by reference; the id is
  // filled in by the second Subscribe, before any Invoke.
  Event<int>::Id second = 0;
  e.Subscribe([&](int v) {
    calls.push_back(v);
    e.Unsubscribe(second);
  });
  second = e.Subscribe([&](int v) { calls.push_back(v * 10); });
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerAddedDuringInvokeRunsNextTime) {
  Event<> e;
  int added = 0;
  // Each Invoke adds one more inner handler. The first Invoke runs none of them and the second
  // runs the one added by the first, so the count is 1 although two are subscribed by then.
  e.Subscribe([&] { e.Subscribe([&] { ++added; }); });
  e.Invoke();
  EXPECT_EQ(added, 0);
  e.Invoke();
  EXPECT_EQ(added, 1);
}

TEST(Log, ListenersSeeLevelsAndTraces) {
  Log log;
  std::vector<LogEntry> seen;
  int id = log.AddListener([&](const LogEntry& e) { seen.push_back(e); });
  log.Info("hello");
  log.Error("bad");
  log.Exception("boom", "Player/Update");
  log.RemoveListener(id);
  log.Info("unseen");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].level, LogLevel::Error);
  EXPECT_EQ(seen[2].trace, "Player/Update");
}

TEST(Time, ScaledAndRealTimeAdvanceApart) {
  Time t;
  t.timeScale = 0.5f;
  t.BeginFrame(0.1f);
  // The scale is read when a frame begins: the first frame adds 0.1 * 0.5 = 0.05 to the scaled
  // time, the second adds 0, while real time reaches 0.2.
  t.timeScale = 0;
  t.BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime, 0);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
  EXPECT_NEAR(t.time, 0.05, 1e-6);
  EXPECT_NEAR(t.unscaledTime, 0.2, 1e-6);
  EXPECT_EQ(t.frameCount, 2);
}
