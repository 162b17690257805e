#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/DataNode.h"

namespace fs = std::filesystem;

namespace {

// One step right and one back, again and again, inside the route's west long grass.
inline std::string GrassWalk(int pairs) {
  std::string s;
  for (int i = 0; i < pairs; ++i) s += "hold D 2\nwait 14\nhold A 2\nwait 14\n";
  return s;
}

// A new game standing in that grass, and one on the path west of the route's first trainer.
constexpr const char* kInGrass = "--new-game --party Nibbun:10 --map 1 --pos 73.5,19.5";
constexpr const char* kBeforeRouteTrainer = "--new-game --party Nibbun:10 --map 1 --pos 66.5,14.5";

// Script lines: a pad button pressed for a frame, a finger down and up at a point of the
// reference screen, a step said n times; each followed by its wait in frames.
inline std::string Pad(const char* button, int wait = 5) {
  return std::string("pad ") + button + "\nwait " + std::to_string(wait) + "\n";
}

inline std::string Tap(int x, int y, int wait = 10) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "pointer " + at + " down\nwait 3\npointer " + at + " up\nwait " + std::to_string(wait) +
         "\n";
}

inline std::string Repeat(int n, const std::string& step) {
  std::string s;
  for (int i = 0; i < n; ++i) s += step;
  return s;
}

// East along the path into the first trainer's view; the presses read its lines.
inline std::string IntoTheRouteTrainersView() {
  std::string s = "hold D 70\nwait 120\n";
  for (int i = 0; i < 6; ++i) s += "action Submit\nwait 40\n";
  return s;
}

struct RunResult {
  int exitCode = -1;
  std::string output;
};

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs of other builds on this machine out of each other's way.
    dir_ = fs::temp_directory_path() /
           ("zeph_runner_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // The arguments reach the shell as written, so quotes in them are the shell's. The exit code
  // stays -1 if the command cannot start or ends on a signal.
  RunResult Exec(const std::string& args) const {
    RunResult r;
    std::string cmd = std::string(ZEPHLETS_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }

  engine::DataNode Dump(const std::string& name) const {
    return engine::DataNode::LoadFile(Path(name));
  }

  fs::path dir_;
};

}  // namespace
