#include "app/ScriptPlayer.h"

#include "engine/input/Input.h"

namespace app {

using Kind = platform::ScriptCommand::Kind;

bool ScriptPlayer::IsKeyName(std::string_view name) {
  return engine::KeyFromName(name).has_value();
}

void ScriptPlayer::SetKey(const std::string& name, bool down) {
  if (auto key = engine::KeyFromName(name)) engine_.input().SetKey(*key, down);
}

// Performs an action for one frame through a script-only on-screen control bound to it.
bool ScriptPlayer::Action(const platform::ScriptCommand& c, std::string& error) {
  auto& input = engine_.input();
  engine::InputAction* action = input.FindAction(c.name);
  if (!action) {
    error = std::to_string(c.line) + ": unknown action \"" + c.name + "\"";
    return false;
  }
  std::string control = "<Script>/" + c.name;
  int slot = input.VirtualControlIndex(control);
  bool vector = action->type() == engine::ActionType::Vector2;
  BindOnce(*action, slot, vector);
  engine::Vec2 value = c.hasPosition ? engine::Vec2{c.x, c.y} : engine::Vec2{0, 1};
  if (vector) {
    input.SetVirtualVector(control, value);
  } else {
    input.SetVirtualButton(control, true);
  }
  Frames(1);
  if (vector) {
    input.SetVirtualVector(control, {});
  } else {
    input.SetVirtualButton(control, false);
  }
  return true;
}

void ScriptPlayer::BindOnce(engine::InputAction& action, int slot, bool vector) {
  for (auto& b : action.bindings()) {
    if (vector ? b.virtualIndex == slot
               : (b.button.kind == engine::ButtonRef::Kind::Virtual && b.button.index == slot)) {
      return;
    }
  }
  engine::InputBinding b;
  b.path = "<Script>/" + action.name();
  if (vector) {
    b.source = engine::InputBinding::Source::VirtualVector;
    b.virtualIndex = slot;
  } else {
    b.source = engine::InputBinding::Source::Button;
    b.button = {engine::ButtonRef::Kind::Virtual, slot};
  }
  action.AddBinding(std::move(b));
}

void ScriptPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) step_();
}

bool ScriptPlayer::Play(const platform::InputScript& script,
                        const std::function<bool(const std::string&)>& dump, std::string& error) {
  for (const auto& c : script.commands) {
    switch (c.kind) {
      case Kind::Wait:
        Frames(c.frames);
        break;
      case Kind::Press:
        SetKey(c.name, true);
        break;
      case Kind::Release:
        SetKey(c.name, false);
        break;
      case Kind::Tap:
        SetKey(c.name, true);
        Frames(1);
        SetKey(c.name, false);
        break;
      case Kind::Hold:
        SetKey(c.name, true);
        Frames(c.frames);
        SetKey(c.name, false);
        break;
      case Kind::Action:
        if (!Action(c, error)) return false;
        break;
      case Kind::Pointer:
        engine_.input().SetPointer(kScriptPointer, {c.x, c.y}, c.down);
        break;
      case Kind::Dump:
        if (!dump(c.name)) {
          error = std::to_string(c.line) + ": cannot write the state dump to \"" + c.name + "\"";
          return false;
        }
        break;
    }
  }
  return true;
}

}  // namespace app
