/*
 * Replays a parsed script by walking its commands in order. Each command is first offered to
 * Write, which changes input state without stepping a frame; what it declines goes to the switch
 * in Play, which steps frames, signals the application or asks for a dump. Frames are stepped only
 * through step_, so writes between two steps all land before the next one. Play stops early at a
 * close, an undefined action or a failed dump.
 */
#include "app/ScriptPlayer.h"

#include "engine/app/AppServices.h"
#include "engine/core/FileText.h"
#include "engine/input/Input.h"

namespace app {

using Kind = platform::ScriptCommand::Kind;

bool ScriptPlayer::IsKeyName(std::string_view name) {
  return engine::KeyFromName(name).has_value();
}

bool ScriptPlayer::ReadFile(const std::string& path, platform::InputScript& out) {
  std::string error;
  auto text = engine::FileText::Read(path, engine::FileText::kScriptCap, error);
  if (!text) {
    out.error = error + " (the input script)";
    return false;
  }
  // Replaces the whole of out, so an error left there by an earlier read does not survive.
  out = platform::ParseInputScript(*text, path, IsKeyName);
  return out.ok();
}

void ScriptPlayer::SetKey(const std::string& name, bool down) {
  // A name the engine does not know changes nothing and reports no error.
  if (auto key = engine::KeyFromName(name)) engine_.input().SetKey(*key, down);
}

void ScriptPlayer::SetPad(const std::string& name, bool down) {
  if (auto button = engine::GamepadButtonFromName(name))
    engine_.input().SetGamepadButton(*button, down);
}

// The mouse as the window feeds it: its pointer and its left button together.
void ScriptPlayer::SetMouse(const platform::ScriptCommand& c) {
  engine_.input().SetPointer(engine::Pointer::kMouseId, {c.x, c.y}, c.down);
  engine_.input().SetMouseButton(engine::MouseButton::Left, c.down);
}

// Commands that only write the input model, for the next frame.
bool ScriptPlayer::Write(const platform::ScriptCommand& c) {
  auto& in = engine_.input();
  switch (c.kind) {
    case Kind::Press:
    case Kind::Release:
      SetKey(c.name, c.kind == Kind::Press);
      return true;
    case Kind::PadPress:
    case Kind::PadRelease:
      SetPad(c.name, c.kind == Kind::PadPress);
      return true;
    case Kind::Stick:
      in.SetGamepadAxis(engine::GamepadAxis::LeftX, c.x);
      in.SetGamepadAxis(engine::GamepadAxis::LeftY, c.y);
      return true;
    case Kind::Axis:
      if (auto axis = engine::GamepadAxisFromName(c.name)) in.SetGamepadAxis(*axis, c.x);
      return true;
    case Kind::Text:
      in.AddText(c.name);
      return true;
    case Kind::Scroll:
      in.AddScroll({c.x, c.y});
      return true;
    case Kind::Pointer:
      in.SetPointer(c.finger, {c.x, c.y}, c.down);
      return true;
    case Kind::Mouse:
      SetMouse(c);
      return true;
    // False hands the command on to the switch in Play.
    default:
      return false;
  }
}

// Performs an action for one frame, as if its control were held for that frame.
bool ScriptPlayer::Action(const platform::ScriptCommand& c, std::string& error) {
  engine::InputAction* action = engine_.input().FindAction(c.name);
  if (!action) {
    error = std::to_string(c.line) + ": unknown action \"" + c.name + "\"";
    return false;
  }
  // Comes after the lookup, so an undefined action is never reported to the listener.
  if (onAction) onAction(c);
  if (c.hasPosition) {
    action->Inject(true, {c.x, c.y});
  } else {
    action->Inject(true);
  }
  Frames(1);
  // Withdrawn only after the step; any earlier and no frame would run with the action on.
  action->Inject(false);
  return true;
}

void ScriptPlayer::Frames(int n) {
  // A count of zero or less steps nothing.
  for (int i = 0; i < n; ++i) step_();
}

bool ScriptPlayer::Play(const platform::InputScript& script,
                        const std::function<bool(const std::string&)>& dump, std::string& error) {
  for (const auto& c : script.commands) {
    if (Write(c)) continue;
    switch (c.kind) {
      case Kind::Wait:
        Frames(c.frames);
        break;
      case Kind::Pad:
        SetPad(c.name, true);
        Frames(1);
        SetPad(c.name, false);
        break;
      case Kind::Tap:
        SetKey(c.name, true);
        Frames(1);
        SetKey(c.name, false);
        break;
      case Kind::Hold:
        SetKey(c.name, true);
        // A count of 3 runs three steps with the key down; the release then counts from the next
        // step.
        Frames(c.frames);
        SetKey(c.name, false);
        break;
      case Kind::Action:
        if (!Action(c, error)) return false;
        break;
      case Kind::Pause:
        // No scripted frame passes between the two calls.
        engine_.app().NotifyPause(true);
        engine_.app().NotifyPause(false);
        break;
      case Kind::Close:
        engine_.app().NotifyClose();
        // Later commands are dropped though the result is true; RunWindowed reads closed() to skip
        // its remaining frames.
        closed_ = true;
        return true;
      case Kind::Dump:
        if (!dump(c.name)) {
          error = std::to_string(c.line) + ": cannot write the state dump to \"" + c.name + "\"";
          return false;
        }
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace app
