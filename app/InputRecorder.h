#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Vec2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Pointer.h"
#include "platform/headless/InputScript.h"

namespace app {

// Writes a windowed session's inputs as an input script the headless runner replays. It
// sits between the engine and the window's back end: after each step's polling it compares
// the input model with what it last wrote and puts the changes down as script lines (keys,
// pad buttons, sticks and triggers, the mouse, its wheel and fingers, typed text, pause and
// close), with "wait N" for the steps between. The mouse's right and middle buttons (the game
// reads neither) and the mouse leaving the window are not written.
class InputRecorder : public engine::Platform {
 public:
  InputRecorder(engine::Engine& engine, engine::Platform& inner);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Opens the file and writes the header comment (how the session was started).
  bool Open(const std::string& path, const std::string& header, std::string& error);
  void PollEvents(engine::Engine& engine) override;
  void Render(engine::Engine& engine) override { inner_.Render(engine); }
  // A scripted action: it covers the next step, as "action" does when replayed.
  void NoteAction(const platform::ScriptCommand& action);
  // The steps since the last change and the close, if any; then the file is closed.
  bool Finish(std::string& error);

 private:
  struct PointerSeen {
    int id = 0;
    engine::Vec2 position;
    bool down = false;
  };
  void ReadKeys();
  void ReadPad();
  void ReadAxes();
  void ReadPointers();
  void ReadPointer(const engine::Pointer& p);
  void Edge(const std::string& press, const std::string& release, bool pressed, bool released,
            bool held);
  void Flush();

  engine::Engine& engine_;
  engine::Platform& inner_;
  std::ofstream out_;
  std::string path_;
  std::vector<std::string> lines_;  // this step's changes
  std::string action_;              // a scripted action for this step
  int pendingSteps_ = 0;            // steps run since the last lines written
  std::array<float, engine::kGamepadAxisCount> axes_{};
  std::vector<PointerSeen> pointers_;
  bool closed_ = false;
  uint32_t pauseListener_ = 0;
  uint32_t closeListener_ = 0;
};

}  // namespace app
