#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line of a headless input script.
struct ScriptCommand {
  enum class Kind {
    Wait,
    Press,
    Release,
    Tap,
    Hold,
    Action,
    Pointer,
    Mouse,
    Dump,
    Pause,
    Close,
    Text,
    Pad,
    PadPress,
    PadRelease,
    Stick,
    Axis,
    Scroll
  };
  Kind kind = Kind::Wait;
  int line = 0;
  std::string name;  // key, action, file, pad button, axis, or the text typed
  int frames = 0;    // wait and hold
  float x = 0;       // also the value of "axis"
  float y = 0;
  bool hasPosition = false;  // action NAME x y
  bool down = false;         // pointer and mouse
  int finger = 0;            // pointer X Y down|up [FINGER]
};

struct InputScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "walk.txt:3: ..." when the script was refused
  bool ok() const { return error.empty(); }
};

// Parses a script: one command a line, "#" starts a comment, blank lines are skipped.
//   wait N | press KEY | release KEY | tap KEY | hold KEY N | action NAME [x y]
//   pointer X Y down|up [FINGER] | mouse X Y down|up | dump FILE | pause | close
//   text "STRING" | pad BUTTON | pad-press BUTTON | pad-release BUTTON | stick X Y
//   axis NAME VALUE | scroll X Y
// isKey tells which key names exist; the first bad line refuses the whole script.
// The line that types text, quoted so that the parser gives it back unchanged.
std::string ScriptTextLine(std::string_view text);

InputScript ParseInputScript(std::string_view text, std::string_view source,
                             const std::function<bool(std::string_view)>& isKey);

}  // namespace platform
