/*
 * Captures stderr to check which log lines reach the console. The echo switch, the echo level and
 * the presence of a listener together decide this, and each test sends the same three lines
 * through Echoed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;

namespace {

// What one line of each level leaves on stderr.
std::string Echoed(Log& log) {
  ::testing::internal::CaptureStderr();
  log.Info("map Town");
  log.Warning("no sound");
  log.Error("bad tile");
  return ::testing::internal::GetCapturedStderr();
}

TEST(LogEcho, TheConsoleShowsWarningsAndErrorsUnlessAskedForMore) {
  Log log;
  // An empty listener is enough to count as one, which silences the console until echo is turned
  // on.
  log.AddListener([](const engine::LogEntry&) {});
  EXPECT_EQ(Echoed(log), "") << "a listener takes the lines when echo is off";
  log.SetEcho(true);
  EXPECT_EQ(Echoed(log), "warning: no sound\nerror: bad tile\n");
  log.SetEchoLevel(LogLevel::Info);
  EXPECT_EQ(Echoed(log), "map Town\nwarning: no sound\nerror: bad tile\n");
  log.SetEchoLevel(LogLevel::Error);
  EXPECT_EQ(Echoed(log), "error: bad tile\n");
}

TEST(LogEcho, WithoutListenersNoWarningIsLost) {
  // With no listener and no echo setting touched, the default still prints from Warning upwards.
  Log log;
  EXPECT_EQ(Echoed(log), "warning: no sound\nerror: bad tile\n");
}

}  // namespace
