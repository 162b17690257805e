#include "app/ScriptPlayer.h"

namespace app {

using Kind = platform::ScriptCommand::Kind;

bool ScriptPlayer::IsKeyName(std::string_view name) {
  static const char* const kNamed[] = {"W",     "A",    "S",      "D",         "Up",
                                       "Down",  "Left", "Right",  "Space",     "LeftShift",
                                       "Escape", "Tab", "Return"};
  for (auto* k : kNamed) {
    if (name == k) return true;
  }
  return name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
}

void ScriptPlayer::SetKey(const std::string& name, bool down) {
  (void)name;
  (void)down;
}

void ScriptPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) step_();
}

bool ScriptPlayer::Play(const platform::InputScript& script,
                        const std::function<bool(const std::string&)>& dump) {
  for (const auto& c : script.commands) {
    switch (c.kind) {
      case Kind::Wait: Frames(c.frames); break;
      case Kind::Press: SetKey(c.name, true); break;
      case Kind::Release: SetKey(c.name, false); break;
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
      case Kind::Action: Frames(1); break;
      case Kind::Pointer: break;
      case Kind::Dump:
        if (!dump(c.name)) return false;
        break;
    }
  }
  return true;
}

}  // namespace app
