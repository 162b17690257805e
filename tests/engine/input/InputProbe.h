#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace inputtest {

// Reads the input in Update like game code does, one callback per frame.
struct Probe : engine::Component {
  std::function<void(engine::Input&)> read;
  explicit Probe(std::function<void(engine::Input&)> fn) : read(std::move(fn)) {}
  void Update() override { read(engine().input()); }
};

// A back end that writes device states while the engine polls, as SDL does.
struct PollingPlatform : engine::Platform {
  std::vector<std::function<void(engine::Input&)>> nextPoll;
  void PollEvents(engine::Engine& e) override {
    for (auto& fn : nextPoll) fn(e.input());
    nextPoll.clear();
  }
};

}  // namespace inputtest
