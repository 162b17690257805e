/*
 * Turns the input model's state after each poll into lines of a replayable script. PollEvents lets
 * the inner platform poll first, then the Read methods append what changed to lines_, and Flush
 * writes them out behind one "wait" for the quiet steps before. The pause and close listeners feed
 * the same state from outside the poll. Finish has to run last, as it writes the steps still
 * pending and the close.
 */
#include "app/InputRecorder.h"

#include <cstdio>

#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace app {

namespace {

// Enough digits that the replay reads back the very same float.
std::string Number(float v) {
  // The longest text "%.9g" gives a finite float, such as -1.17549435e-38, has 15 characters, so
  // 32 leave room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

std::string Position(engine::Vec2 p) {
  return Number(p.x) + " " + Number(p.y);
}

}  // namespace

InputRecorder::InputRecorder(engine::Engine& engine, engine::Platform& inner)
    : engine_(engine), inner_(inner) {
  lines_.reserve(16);
  // A pause is written where it began; the return to the foreground follows in the replay.
  pauseListener_ = engine_.app().OnPause.Subscribe([this](bool paused) {
    if (paused) lines_.emplace_back("pause");
  });
  // Only a flag: Finish turns it into the last line, after the waits still pending.
  closeListener_ = engine_.app().OnClose.Subscribe([this] { closed_ = true; });
}

// Both listeners capture this, so they must be gone before the object is; the engine has to
// outlive the recorder.
InputRecorder::~InputRecorder() {
  engine_.app().OnPause.Unsubscribe(pauseListener_);
  engine_.app().OnClose.Unsubscribe(closeListener_);
}

// Binary mode keeps "\n" as written on every platform, and an existing file is replaced. The
// header must bring its own final line break, since the first script line follows it directly.
bool InputRecorder::Open(const std::string& path, const std::string& header, std::string& error) {
  path_ = path;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (out_) out_ << header;
  if (!out_) {
    error = "--record: cannot write \"" + path + "\"";
    return false;
  }
  return true;
}

// The inner platform must poll first, or the Read methods would compare last step's input. With no
// file open the call is a plain pass-through.
void InputRecorder::PollEvents(engine::Engine& engine) {
  inner_.PollEvents(engine);
  if (!out_.is_open()) return;
  ReadKeys();
  ReadPad();
  ReadAxes();
  ReadPointers();
  // Written whenever it is not zero, without comparing it with the step before: two equal turns of
  // the wheel give two lines.
  const engine::Vec2 wheel = engine_.input().Scroll();
  if (wheel.x != 0 || wheel.y != 0) lines_.push_back("scroll " + Position(wheel));
  const std::string& typed = engine_.input().TextTyped();
  if (!typed.empty()) {
    std::string text;
    for (char c : typed)
      if (c != '\n' && c != '\r') text += c;  // a script line holds no line break
    if (!text.empty()) lines_.push_back(platform::ScriptTextLine(text));
  }
  Flush();
}

// Held until the next Flush; a second action noted before then replaces the first.
void InputRecorder::NoteAction(const platform::ScriptCommand& action) {
  action_ = "action " + action.name;
  if (action.hasPosition) action_ += " " + Number(action.x) + " " + Number(action.y);
}

// A press and a release in one step: the order the model shows (held: released first).
void InputRecorder::Edge(const std::string& press, const std::string& release, bool pressed,
                         bool released, bool held) {
  // With both edges in one step, held gives release, press; not held gives press, release. A
  // single edge gives its one line.
  if (released && (held || !pressed)) lines_.push_back(release);
  if (pressed) lines_.push_back(press);
  if (pressed && released && !held) lines_.push_back(release);
}

void InputRecorder::ReadKeys() {
  const engine::Input& in = engine_.input();
  for (size_t k = 1; k < engine::kKeyCount; ++k) {
    const auto key = static_cast<engine::Key>(k);
    const bool pressed = in.GetKeyDown(key);
    const bool released = in.GetKeyUp(key);
    if (!pressed && !released) continue;
    const std::string name = engine::KeyName(key);
    Edge("press " + name, "release " + name, pressed, released, in.GetKey(key));
  }
}

void InputRecorder::ReadPad() {
  const engine::Input& in = engine_.input();
  for (size_t b = 0; b < engine::kGamepadButtonCount; ++b) {
    const auto button = static_cast<engine::GamepadButton>(b);
    const bool pressed = in.GetGamepadButtonDown(button);
    const bool released = in.GetGamepadButtonUp(button);
    if (!pressed && !released) continue;
    const std::string name = engine::GamepadButtonName(button);
    Edge("pad-press " + name, "pad-release " + name, pressed, released,
         in.GetGamepadButton(button));
  }
}

// Compares exactly with the values last seen, which start at zero, so a pad at rest writes nothing
// on the first step.
void InputRecorder::ReadAxes() {
  const engine::Input& in = engine_.input();
  using A = engine::GamepadAxis;
  auto at = [](A a) { return static_cast<size_t>(a); };
  const float x = in.GetGamepadAxis(A::LeftX);
  const float y = in.GetGamepadAxis(A::LeftY);
  // The left stick has one line for both axes: a change in either writes both.
  if (x != axes_[at(A::LeftX)] || y != axes_[at(A::LeftY)])
    lines_.push_back("stick " + Number(x) + " " + Number(y));
  axes_[at(A::LeftX)] = x;
  axes_[at(A::LeftY)] = y;
  for (A a : {A::RightX, A::RightY, A::LeftTrigger, A::RightTrigger}) {
    const float v = in.GetGamepadAxis(a);
    if (v != axes_[at(a)])
      lines_.push_back(std::string("axis ") + engine::GamepadAxisName(a) + " " + Number(v));
    axes_[at(a)] = v;
  }
}

void InputRecorder::ReadPointers() {
  for (const engine::Pointer& p : engine_.input().Pointers()) ReadPointer(p);
}

// A pointer is written when it goes down or up and when it moves; the mouse as "mouse", a
// finger as "pointer" with its number.
void InputRecorder::ReadPointer(const engine::Pointer& p) {
  PointerSeen* seen = nullptr;
  for (PointerSeen& s : pointers_)
    if (s.id == p.id) seen = &s;
  if (!seen) {
    // Adding may move the vector's elements, so seen is taken from the vector only afterwards.
    pointers_.push_back({p.id, {}, false});
    seen = &pointers_.back();
  }
  const bool moved = p.position.x != seen->position.x || p.position.y != seen->position.y;
  // The down comparison also catches a state that changed without either edge flag being set.
  const bool changed = p.pressedThisFrame || p.releasedThisFrame || p.down != seen->down || moved;
  seen->position = p.position;
  seen->down = p.down;
  if (!changed) return;
  const std::string at = Position(p.position);
  // A tap within one step ends up, so a single line would lose the press. Finger 2 at 10,20 gives
  // "pointer 10 20 down 2", then "pointer 10 20 up 2".
  if (p.pressedThisFrame && p.releasedThisFrame && !p.down) {
    const std::string head = p.id == engine::Pointer::kMouseId ? "mouse " : "pointer ";
    const std::string finger = p.id > 0 ? " " + std::to_string(p.id) : "";
    lines_.push_back(head + at + " down" + finger);
    lines_.push_back(head + at + " up" + finger);
    return;
  }
  const char* state = p.down ? " down" : " up";
  if (p.id == engine::Pointer::kMouseId) {
    lines_.push_back("mouse " + at + state);
  } else {
    lines_.push_back("pointer " + at + state + (p.id > 0 ? " " + std::to_string(p.id) : ""));
  }
}

// Runs once a step. The step that wrote lines counts towards the next wait: with changes in steps
// 1 and 4 only, pendingSteps_ is 1, 2, 3 after the first three steps, and step 4 writes "wait 3"
// before its lines.
void InputRecorder::Flush() {
  const bool action = !action_.empty();
  if (!lines_.empty() || action) {
    if (pendingSteps_ > 0) out_ << "wait " << pendingSteps_ << "\n";
    pendingSteps_ = 0;
    for (const std::string& line : lines_) out_ << line << "\n";
    lines_.clear();
    if (action) out_ << action_ << "\n";
    action_.clear();
  }
  // A replayed action runs its own step.
  if (!action) ++pendingSteps_;
}

bool InputRecorder::Finish(std::string& error) {
  if (!out_.is_open()) return true;
  for (const std::string& line : lines_) out_ << line << "\n";  // a pause after the last step
  lines_.clear();
  // Quiet steps at the end are written too, so the replay runs as long as the session did.
  if (pendingSteps_ > 0) out_ << "wait " << pendingSteps_ << "\n";
  pendingSteps_ = 0;
  if (closed_) out_ << "close\n";
  out_.close();
  // Closing writes out what is still buffered, and an earlier failed write leaves the stream in
  // its failed state, so this one test covers the whole recording. A second call finds the file
  // closed and returns true.
  if (!out_) {
    error = "--record: cannot write \"" + path_ + "\"";
    return false;
  }
  return true;
}

}  // namespace app
