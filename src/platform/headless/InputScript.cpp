/*
 * Turns script text into a list of commands, one line at a time, and writes the quoted form of a
 * text command. ParseInputScript offers each raw line to ParseText first, because quotes may hold
 * spaces and "#"; a line that is not a text command loses its comment, is split into words and
 * goes to LineParser, which picks the kind from the first word and checks the rest. Both report
 * trouble through an error string, and the first one set ends the parse with no commands kept.
 */
#include "platform/headless/InputScript.h"

#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/input/Gamepad.h"

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Borrows the words, the key test and the command, so it must not outlive the line being parsed. A
// refusal can leave cmd partly filled; the caller then drops it with the whole script.
struct LineParser {
  const std::vector<std::string>& w;
  const std::function<bool(std::string_view)>& isKey;
  ScriptCommand& cmd;
  std::string error;

  bool Count(size_t n, const char* usage) {
    if (w.size() == n) return true;
    error = std::string("expected \"") + usage + "\"";
    return false;
  }
  bool Frames(const std::string& text, int& out) {
    if (engine::TryParseInt(text, out) && out >= 0) return true;
    error = "\"" + text + "\" is not a frame count";
    return false;
  }
  bool Number(const std::string& text, float& out) {
    if (engine::TryParseFloat(text, out)) return true;
    error = "\"" + text + "\" is not a number";
    return false;
  }
  bool KeyName(const std::string& text) {
    if (isKey(text)) {
      cmd.name = text;
      return true;
    }
    error = "unknown key \"" + text + "\"";
    return false;
  }

  bool PadButton(const std::string& text) {
    if (engine::GamepadButtonFromName(text)) {
      cmd.name = text;
      return true;
    }
    error = "unknown pad button \"" + text + "\"";
    return false;
  }

  // Needs at least one word. In each chain Set comes first and returns true, then Count checks the
  // number of words before w[1] or w[2] is read; && stops at the first failure, so error names
  // that one.
  bool Parse() {
    const std::string& op = w[0];
    if (op == "pad") return Set(Kind::Pad) && Count(2, "pad BUTTON") && PadButton(w[1]);
    if (op == "pad-press") {
      return Set(Kind::PadPress) && Count(2, "pad-press BUTTON") && PadButton(w[1]);
    }
    if (op == "pad-release") {
      return Set(Kind::PadRelease) && Count(2, "pad-release BUTTON") && PadButton(w[1]);
    }
    if (op == "stick") {
      return Set(Kind::Stick) && Count(3, "stick X Y") && Number(w[1], cmd.x) &&
             Number(w[2], cmd.y);
    }
    if (op == "axis") return Set(Kind::Axis) && ParseAxis();
    if (op == "scroll") {
      return Set(Kind::Scroll) && Count(3, "scroll X Y") && Number(w[1], cmd.x) &&
             Number(w[2], cmd.y);
    }
    if (op == "mouse") return Set(Kind::Mouse) && ParsePosition("mouse X Y down|up", 4);
    if (op == "wait") return Set(Kind::Wait) && Count(2, "wait N") && Frames(w[1], cmd.frames);
    if (op == "press") return Set(Kind::Press) && Count(2, "press KEY") && KeyName(w[1]);
    if (op == "release") return Set(Kind::Release) && Count(2, "release KEY") && KeyName(w[1]);
    if (op == "tap") return Set(Kind::Tap) && Count(2, "tap KEY") && KeyName(w[1]);
    if (op == "hold") {
      return Set(Kind::Hold) && Count(3, "hold KEY N") && KeyName(w[1]) && Frames(w[2], cmd.frames);
    }
    if (op == "action") return Set(Kind::Action) && ParseAction();
    if (op == "pointer") return Set(Kind::Pointer) && ParsePointer();
    if (op == "pause") return Set(Kind::Pause) && Count(1, "pause");
    if (op == "close") return Set(Kind::Close) && Count(1, "close");
    if (op == "dump") {
      if (!Set(Kind::Dump) || !Count(2, "dump FILE")) return false;
      cmd.name = w[1];
      return true;
    }
    error = "unknown command \"" + op + "\"";
    return false;
  }
  bool Set(Kind k) {
    cmd.kind = k;
    return true;
  }
  // Two or four words: "action NAME" has no position, "action NAME 10 20" sets x to 10 and y to
  // 20, and a lone x is refused.
  bool ParseAction() {
    if (w.size() != 2 && w.size() != 4) {
      error = "expected \"action NAME [x y]\"";
      return false;
    }
    cmd.name = w[1];
    cmd.hasPosition = w.size() == 4;
    return !cmd.hasPosition || (Number(w[2], cmd.x) && Number(w[3], cmd.y));
  }
  bool ParseAxis() {
    if (!Count(3, "axis NAME VALUE")) return false;
    if (!engine::GamepadAxisFromName(w[1])) {
      error = "unknown pad axis \"" + w[1] + "\"";
      return false;
    }
    cmd.name = w[1];
    return Number(w[2], cmd.x);
  }
  bool ParsePointer() {
    // Five words mean that a finger number ends the line; otherwise finger stays 0 and the
    // four-word form is checked.
    if (w.size() == 5) {
      if (!engine::TryParseInt(w[4], cmd.finger) || cmd.finger < 0) {
        error = "\"" + w[4] + "\" is not a finger number";
        return false;
      }
      return ParsePosition("pointer X Y down|up [FINGER]", 5);
    }
    return ParsePosition("pointer X Y down|up [FINGER]", 4);
  }
  bool ParsePosition(const char* usage, size_t words) {
    if (!Count(words, usage) || !Number(w[1], cmd.x) || !Number(w[2], cmd.y)) return false;
    if (w[3] != "down" && w[3] != "up") {
      error = "expected \"down\" or \"up\", not \"" + w[3] + "\"";
      return false;
    }
    cmd.down = w[3] == "down";
    return true;
  }
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// text "STRING": the quotes keep spaces and "#"; \" and \\ stand for a quote and a backslash.
// A line that is not a text command gives false and leaves error empty.
bool ParseText(std::string_view line, ScriptCommand& cmd, std::string& error) {
  size_t i = 0;
  while (i < line.size() && IsSpace(line[i])) ++i;
  // A space or the line's end must follow the word, so "textile" is left to LineParser, which
  // refuses it as an unknown command.
  if (line.substr(i, 4) != "text" || (i + 4 < line.size() && !IsSpace(line[i + 4]))) return false;
  i += 4;
  while (i < line.size() && IsSpace(line[i])) ++i;
  cmd.kind = Kind::Text;
  if (i >= line.size() || line[i] != '"') {
    error = "expected \"text \"STRING\"\" (the text in double quotes)";
    // True although the line is bad: it is a text command, and the caller must see the error
    // instead of parsing the line again as words.
    return true;
  }
  for (++i; i < line.size() && line[i] != '"'; ++i) {
    // The character after a backslash is taken as it stands, so an escaped quote does not end the
    // loop.
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    cmd.name += line[i];
  }
  if (i >= line.size()) {
    error = "the text has no closing quote";
    return true;
  }
  for (++i; i < line.size() && IsSpace(line[i]);) ++i;
  if (i < line.size() && line[i] != '#') error = "nothing may follow the quoted text";
  return true;
}

}  // namespace

std::string ScriptTextLine(std::string_view text) {
  std::string line = "text \"";
  for (char c : text) {
    // Mirrors the unescaping in ParseText: a"b is written as a\"b.
    if (c == '"' || c == '\\') line += '\\';
    line += c;
  }
  return line + "\"";
}

InputScript ParseInputScript(std::string_view text, std::string_view source,
                             const std::function<bool(std::string_view)>& isKey) {
  InputScript script;
  int lineNo = 0;
  for (auto raw : engine::SplitView(text, '\n')) {
    // Counted before blank lines are skipped, so errors and cmd.line give the line's place in the
    // script.
    ++lineNo;
    ScriptCommand cmd;
    cmd.line = lineNo;
    std::string error;
    if (!ParseText(raw, cmd, error)) {
      auto words = Words(raw.substr(0, raw.find('#')));
      if (words.empty()) continue;
      LineParser p{words, isKey, cmd, {}};
      if (!p.Parse()) error = p.error;
    }
    if (!error.empty()) {
      // The good lines before this one go too, so a refused script leaves nothing to run.
      script.commands.clear();
      script.error = std::string(source) + ":" + std::to_string(lineNo) + ": " + error;
      return script;
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace platform
