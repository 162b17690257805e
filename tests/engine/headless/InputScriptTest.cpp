/*
 * Tests the parser that turns the text of an input script into a list of commands, one for each
 * line that holds more than a comment. Good scripts are checked field by field, bad ones by their
 * exact error text, and typed text is written by ScriptTextLine and parsed again. Each call passes
 * IsKey, which decides the key names the parser accepts.
 */
#include "platform/headless/InputScript.h"

#include <gtest/gtest.h>

using platform::ParseInputScript;
using Kind = platform::ScriptCommand::Kind;

namespace {
// Only these three names are keys in the tests, so "Q" can serve as an unknown one below.
bool IsKey(std::string_view k) {
  return k == "W" || k == "Right" || k == "Space";
}
}  // namespace

TEST(InputScript, ParsesEveryCommand) {
  auto s = ParseInputScript(
      "# walk right\n"
      "wait 3\n"
      "press W   # comment after a command\n"
      "\n"
      "release W\ntap Space\nhold Right 60\naction Interact\naction Move 0.5 -1\n"
      "pointer 12 40.5 down\npointer 12 40.5 up\ndump mid.json\n",
      "walk.txt", IsKey);
  ASSERT_TRUE(s.ok()) << s.error;
  // Twelve lines give ten commands, since the comment line and the blank line yield none.
  ASSERT_EQ(s.commands.size(), 10u);
  EXPECT_EQ(s.commands[0].kind, Kind::Wait);
  EXPECT_EQ(s.commands[0].frames, 3);
  EXPECT_EQ(s.commands[1].line, 3);
  EXPECT_EQ(s.commands[4].kind, Kind::Hold);
  EXPECT_EQ(s.commands[4].frames, 60);
  // The position after an action's name is optional, and hasPosition tells "no position" from a
  // position of 0 0.
  EXPECT_FALSE(s.commands[5].hasPosition);
  EXPECT_TRUE(s.commands[6].hasPosition);
  EXPECT_FLOAT_EQ(s.commands[6].y, -1.f);
  EXPECT_TRUE(s.commands[7].down);
  EXPECT_FALSE(s.commands[8].down);
  EXPECT_EQ(s.commands[9].name, "mid.json");
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"wait 2\njump\n", "s.txt:2: unknown command \"jump\""},
      {"press Q\n", "s.txt:1: unknown key \"Q\""},
      {"wait -1\n", "s.txt:1: \"-1\" is not a frame count"},
      {"wait\n", "s.txt:1: expected \"wait N\""},
      {"hold W\n", "s.txt:1: expected \"hold KEY N\""},
      {"action Move 1\n", "s.txt:1: expected \"action NAME [x y]\""},
      {"\n\npointer 1 2 sideways\n", "s.txt:3: expected \"down\" or \"up\", not \"sideways\""},
      {"pointer a 2 up\n", "s.txt:1: \"a\" is not a number"},
      {"pointer 1 2 up -1\n", "s.txt:1: \"-1\" is not a finger number"},
      {"pad Select\n", "s.txt:1: unknown pad button \"Select\""},
      {"wait 1\npad-press\n", "s.txt:2: expected \"pad-press BUTTON\""},
      {"pad-release south\n", "s.txt:1: unknown pad button \"south\""},
      {"stick 1\n", "s.txt:1: expected \"stick X Y\""},
      {"scroll 0 up\n", "s.txt:1: \"up\" is not a number"},
      {"axis Throttle 1\n", "s.txt:1: unknown pad axis \"Throttle\""},
      {"mouse 1 2\n", "s.txt:1: expected \"mouse X Y down|up\""},
      {"text Kai\n", "s.txt:1: expected \"text \"STRING\"\" (the text in double quotes)"},
      {"text\n", "s.txt:1: expected \"text \"STRING\"\" (the text in double quotes)"},
      {"text \"Kai\n", "s.txt:1: the text has no closing quote"},
      {"text \"Kai\" now\n", "s.txt:1: nothing may follow the quoted text"},
  };
  for (auto& c : cases) {
    auto s = ParseInputScript(c.text, "s.txt", IsKey);
    EXPECT_FALSE(s.ok()) << c.text;
    EXPECT_EQ(s.error, c.error);
    // An error also drops the commands read before it: "wait 2" is valid, yet nothing of it
    // remains once "jump" fails.
    EXPECT_TRUE(s.commands.empty());
  }
}

TEST(InputScript, WindowsLineEndingsAndEmptyScript) {
  // The carriage return must not become part of the last word, or the key would read as "W\r" and
  // be refused.
  auto s = ParseInputScript("wait 1\r\ntap W\r\n", "s", IsKey);
  ASSERT_TRUE(s.ok()) << s.error;
  EXPECT_EQ(s.commands.size(), 2u);
  EXPECT_TRUE(ParseInputScript("", "s", IsKey).ok());
}

TEST(InputScript, ParsesPadStickMouseAndText) {
  auto s = ParseInputScript(
      "pad Start\npad-press LeftShoulder\npad-release DPadLeft\nstick 1 -0.5\n"
      "axis RightTrigger 0.75\nmouse 3 4 down\npointer 5 6 up 2\n"
      "  text \"Kai # 2\"  # a comment\ntext \"say \\\"hi\\\" \\\\ bye\"\ntext \"\"\n"
      "scroll 0 -1.5\n",
      "s.txt", IsKey);
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.commands.size(), 11u);
  EXPECT_EQ(s.commands[0].kind, Kind::Pad);
  EXPECT_EQ(s.commands[0].name, "Start");
  EXPECT_EQ(s.commands[1].kind, Kind::PadPress);
  EXPECT_EQ(s.commands[2].kind, Kind::PadRelease);
  EXPECT_EQ(s.commands[3].kind, Kind::Stick);
  EXPECT_FLOAT_EQ(s.commands[3].y, -0.5f);
  EXPECT_EQ(s.commands[4].name, "RightTrigger");
  EXPECT_FLOAT_EQ(s.commands[4].x, 0.75f);
  EXPECT_EQ(s.commands[5].kind, Kind::Mouse);
  EXPECT_TRUE(s.commands[5].down);
  // The finger number is an optional last word of the pointer command.
  EXPECT_EQ(s.commands[6].finger, 2);
  EXPECT_EQ(s.commands[7].kind, Kind::Text);
  // A # inside the quotes belongs to the text, while one after the closing quote starts a comment.
  // The spaces before the command are skipped.
  EXPECT_EQ(s.commands[7].name, "Kai # 2");
  // Inside the quotes, a backslash lets a quote or another backslash stand for itself.
  EXPECT_EQ(s.commands[8].name, "say \"hi\" \\ bye");
  // Empty text is still a command, unlike "text" with no quotes, which is an error.
  EXPECT_EQ(s.commands[9].name, "");
  EXPECT_EQ(s.commands[10].kind, Kind::Scroll);
  EXPECT_FLOAT_EQ(s.commands[10].y, -1.5f);
}

// What a recording writes for typed text reads back as the same text.
TEST(InputScript, TextLinesReadBackUnchanged) {
  // These are the texts that need care in a quoted line: inner quotes, a backslash, a leading #
  // and no characters at all.
  for (const char* text : {"Bolt", "a \"quoted\" word", "back\\slash", "# not a comment", ""}) {
    auto s = ParseInputScript(platform::ScriptTextLine(text) + "\n", "s.txt", IsKey);
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].name, text);
  }
}
