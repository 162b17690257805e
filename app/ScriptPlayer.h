#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/input/InputAction.h"
#include "platform/headless/InputScript.h"

namespace app {

// Plays an input script into the engine's input: presses and releases take effect before
// the next frame; wait, tap, hold and action step frames through the given stepper.
class ScriptPlayer {
 public:
  ScriptPlayer(engine::Engine& engine, std::function<void()> stepFrame)
      : engine_(engine), step_(std::move(stepFrame)) {}

  // Told of each scripted action before it runs (a recording writes it down).
  std::function<void(const platform::ScriptCommand&)> onAction;

  static bool IsKeyName(std::string_view name);
  // Reads and parses a script file; false with out.error set when it cannot.
  static bool ReadFile(const std::string& path, platform::InputScript& out);
  bool closed() const { return closed_; }
  // dump is called for "dump FILE"; a false from it stops the script. An action the game
  // does not define stops it too, with the line in error. "pause" sends the application to
  // the background and back; "close" closes it and ends the script (closed()).
  bool Play(const platform::InputScript& script,
            const std::function<bool(const std::string&)>& dump, std::string& error);

 private:
  bool Action(const platform::ScriptCommand& c, std::string& error);
  bool Write(const platform::ScriptCommand& c);
  void SetKey(const std::string& name, bool down);
  void SetPad(const std::string& name, bool down);
  void SetMouse(const platform::ScriptCommand& c);
  void Frames(int n);
  engine::Engine& engine_;
  std::function<void()> step_;
  bool closed_ = false;
};

}  // namespace app
