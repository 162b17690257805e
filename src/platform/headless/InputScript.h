#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line of a headless input script.
struct ScriptCommand {
  enum class Kind { Wait, Press, Release, Tap, Hold, Action, Pointer, Dump, Pause, Close };
  Kind kind = Kind::Wait;
  int line = 0;
  std::string name;  // key, action or file
  int frames = 0;    // wait and hold
  float x = 0;
  float y = 0;
  bool hasPosition = false;  // action NAME x y
  bool down = false;         // pointer
};

struct InputScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "walk.txt:3: ..." when the script was refused
  bool ok() const { return error.empty(); }
};

// Parses a script: one command a line, "#" starts a comment, blank lines are skipped.
//   wait N | press KEY | release KEY | tap KEY | hold KEY N | action NAME [x y]
//   pointer X Y down|up | dump FILE
// isKey tells which key names exist; the first bad line refuses the whole script.
InputScript ParseInputScript(std::string_view text, std::string_view source,
                             const std::function<bool(std::string_view)>& isKey);

}  // namespace platform
