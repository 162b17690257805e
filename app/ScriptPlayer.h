#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/headless/InputScript.h"

namespace app {

// Plays an input script into the engine's input: presses and releases take effect before
// the next frame; wait, tap, hold and action step frames through the given stepper.
class ScriptPlayer {
 public:
  ScriptPlayer(engine::Engine& engine, std::function<void()> stepFrame)
      : engine_(engine), step_(std::move(stepFrame)) {}

  static bool IsKeyName(std::string_view name);
  // dump is called for "dump FILE"; a false from it stops the script.
  bool Play(const platform::InputScript& script,
            const std::function<bool(const std::string&)>& dump);

 private:
  void SetKey(const std::string& name, bool down);
  void Frames(int n);
  engine::Engine& engine_;
  std::function<void()> step_;
};

}  // namespace app
