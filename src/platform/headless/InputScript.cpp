/*
 * Turns script text into a list of commands, line by line. Each line is cut at '#', split into
 * words and given to a LineParser, which fills one ScriptCommand or sets an error. The first error
 * empties the list and returns a message with source and line number, so a caller gets the whole
 * script or no commands.
 */
#include "platform/headless/InputScript.h"

#include <sstream>

#include "engine/core/NumberText.h"

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

// Splits at whitespace, so repeated blanks, tabs and the '\r' of a Windows line ending all vanish.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Parses the words of one line into cmd. Its checks set error and return false when they fail, so
// Parse can chain them with && and stop at the first problem. It holds references to the words,
// the key test and the command, which must outlive it, and w must not be empty because Parse reads
// w[0].
struct LineParser {
  const std::vector<std::string>& w;
  const std::function<bool(std::string_view)>& isKey;
  ScriptCommand& cmd;
  std::string error;

  // n includes the command word, so "wait 5" needs 2. It has to come before the reads of w[1] and
  // w[2] in each chain, as nothing else guards those indexes.
  bool Count(size_t n, const char* usage) {
    if (w.size() == n) return true;
    error = std::string("expected \"") + usage + "\"";
    return false;
  }
  // 0 is a valid count; negative numbers are refused with the same message as text that is no
  // number.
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

  bool Parse() {
    const std::string& op = w[0];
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
  // Returns true in every case so that it can head an && chain.
  bool Set(Kind k) {
    cmd.kind = k;
    return true;
  }
  bool ParseAction() {
    // Two words mean no position and four mean both coordinates; a lone x is refused.
    if (w.size() != 2 && w.size() != 4) {
      error = "expected \"action NAME [x y]\"";
      return false;
    }
    cmd.name = w[1];
    cmd.hasPosition = w.size() == 4;
    return !cmd.hasPosition || (Number(w[2], cmd.x) && Number(w[3], cmd.y));
  }
  // Count runs first, so the later reads up to w[3] stay in range.
  bool ParsePointer() {
    if (!Count(4, "pointer X Y down|up") || !Number(w[1], cmd.x) || !Number(w[2], cmd.y)) {
      return false;
    }
    if (w[3] != "down" && w[3] != "up") {
      error = "expected \"down\" or \"up\", not \"" + w[3] + "\"";
      return false;
    }
    cmd.down = w[3] == "down";
    return true;
  }
};

}  // namespace

InputScript ParseInputScript(std::string_view text, std::string_view source,
                             const std::function<bool(std::string_view)>& isKey) {
  InputScript script;
  int lineNo = 0;
  for (auto raw : engine::SplitView(text, '\n')) {
    // Counted before blank lines are skipped, so the number in an error matches the text, starting
    // at 1.
    ++lineNo;
    // Without a '#', find returns npos and substr takes the whole line. A '#' cannot be part of a
    // name, as there is no way to escape it.
    std::string_view line = raw.substr(0, raw.find('#'));
    auto words = Words(line);
    if (words.empty()) continue;
    ScriptCommand cmd;
    cmd.line = lineNo;
    LineParser p{words, isKey, cmd, {}};
    if (!p.Parse()) {
      script.commands.clear();
      script.error = std::string(source) + ":" + std::to_string(lineNo) + ": " + p.error;
      return script;
    }
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace platform
