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
  out = platform::ParseInputScript(*text, path, IsKeyName);
  return out.ok();
}

void ScriptPlayer::SetKey(const std::string& name, bool down) {
  if (auto key = engine::KeyFromName(name)) engine_.input().SetKey(*key, down);
}

// Performs an action for one frame, as if its control were held for that frame.
bool ScriptPlayer::Action(const platform::ScriptCommand& c, std::string& error) {
  engine::InputAction* action = engine_.input().FindAction(c.name);
  if (!action) {
    error = std::to_string(c.line) + ": unknown action \"" + c.name + "\"";
    return false;
  }
  if (c.hasPosition) {
    action->Inject(true, {c.x, c.y});
  } else {
    action->Inject(true);
  }
  Frames(1);
  action->Inject(false);
  return true;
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
      case Kind::Pause:
        engine_.app().NotifyPause(true);
        engine_.app().NotifyPause(false);
        break;
      case Kind::Close:
        engine_.app().NotifyClose();
        closed_ = true;
        return true;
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
