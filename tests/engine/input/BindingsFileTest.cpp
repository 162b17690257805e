/*
 * Checks the loading of bindings files, mainly that a faulty file is refused with a message
 * pointing at the entry at fault. LoadError turns a load into its error text and Map wraps action
 * entries in a minimal document, so a case states just what is wrong. Later tests cover failed and
 * repeated loads, and the bindings the game itself ships with.
 */
#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Parsing sits inside the try as well, so malformed JSON and a bad binding come back the same way.
// An empty result means the file loaded.
std::string LoadError(Input& in, const std::string& json) {
  try {
    in.LoadBindings(DataNode::Parse(json, "bad.json"));
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

// The actions land in the first map, which is why the expected paths begin with maps[0].actions.
std::string Map(const std::string& actions) {
  return R"({"maps": [{"name": "Player", "actions": [)" + actions + "]}]}";
}

}  // namespace

// A plain key cannot feed a Vector2, and a composite has to name all four directions. A repeated
// action name is reported at the second entry, and a set name may not hold a dot, which separates
// set and map in lookups. Sets and maps side by side at the top level are refused at the root.
TEST(BindingsFile, ErrorsNameTheFileAndTheEntry) {
  struct Case {
    std::string json;
    std::string where;
  } cases[] = {
      {R"({"maps": 3})", "maps"},
      {Map(R"({"name": "Go", "type": "Button", "bindings": ["Keyboard/Nope"]})"),
       "maps[0].actions[0].bindings[0]"},
      {Map(R"({"name": "Go", "type": "Jump", "bindings": []})"), "maps[0].actions[0].type"},
      {Map(R"({"name": "Go", "type": "Vector2", "bindings": ["Keyboard/W"]})"),
       "maps[0].actions[0].bindings[0]"},
      {Map(R"({"name": "Go", "type": "Vector2", "bindings": [{"up": "Keyboard/W"}]})"),
       "maps[0].actions[0].bindings[0]"},
      {Map(R"({"name": "Go", "type": "Button", "bindings": ["Gamepad/Wheel"]})"),
       "maps[0].actions[0].bindings[0]"},
      {Map(R"({"name": "Go", "bindings": ["Mouse/Thumb"]})"), "maps[0].actions[0].bindings[0]"},
      {Map(R"({"name": "Go", "bindings": ["Keyboard/W"]}, {"name": "Go", "bindings": []})"),
       "maps[0].actions[1].name"},
      {Map(R"({"type": "Button", "bindings": []})"), "maps[0].actions[0].name"},
      {Map(R"({"name": "Go", "bindings": ["Joystick/Trigger"]})"),
       "maps[0].actions[0].bindings[0]"},
      {R"({"sets": [{"name": "A.B", "maps": []}]})", "sets[0].name"},
      {Map(R"({"name": "Go", "tpye": "Button", "bindings": []})"),
       "maps[0].actions[0]: unknown key \"tpye\""},
      {Map(R"({"name": "Go", "type": "Vector2", "bindings": [{"up": "Keyboard/W",
           "down": "Keyboard/S", "left": "Keyboard/A", "rigth": "Keyboard/D"}]})"),
       "maps[0].actions[0].bindings[0]: unknown key \"rigth\""},
      {R"({"maps": [], "sets": []})", "(root)"},
      {R"({"sets": [{"name": "A", "maps": [], "enabled": 1e999}]})", "not valid JSON"},
  };
  for (const auto& c : cases) {
    // A new engine for each case keeps one load from affecting the next.
    testkit::Harness h;
    std::string error = LoadError(h.engine().input(), c.json);
    EXPECT_NE(error.find("bad.json"), std::string::npos) << c.json << " -> " << error;
    // The expected place is searched for as a part of the message, so the wording after it may
    // change freely.
    EXPECT_NE(error.find(c.where), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(BindingsFile, AFailedLoadAddsNothing) {
  testkit::Harness h;
  auto& in = h.engine().input();
  // The first map is valid and comes before the bad one, so a loader that added maps as it read
  // them would leave "Good" behind.
  std::string json = R"({"maps": [
      {"name": "Good", "actions": [{"name": "Go", "bindings": ["Keyboard/G"]}]},
      {"name": "Bad", "actions": [{"name": "Go", "bindings": ["Keyboard/Nope"]}]}]})";
  EXPECT_FALSE(LoadError(in, json).empty());
  EXPECT_TRUE(in.maps().empty());
}

TEST(BindingsFile, LoadingTheSameActionTwiceIsRefused) {
  testkit::Harness h;
  auto& in = h.engine().input();
  // The type is left out here and the action still loads, so it is optional, unlike the name.
  std::string json = Map(R"({"name": "Go", "bindings": ["Keyboard/G"]})");
  EXPECT_EQ(LoadError(in, json), "");
  EXPECT_NE(LoadError(in, json).find("loaded already"), std::string::npos);
  // The refused second load must leave the first one as it was, with a single Go.
  EXPECT_EQ(in.FindMap("Player")->actions().size(), 1u);
}

TEST(BindingsFile, MissingFileIsAnError) {
  testkit::Harness h;
  EXPECT_THROW(h.engine().input().LoadBindingsFile("/nonexistent/bindings.json"), ContentError);
}

TEST(BindingsFile, GameBindingsLoadWithTheActionsTheGameReads) {
  testkit::Harness h;
  auto& in = h.engine().input();
  // Reads the game's real content, so renaming an action there without changing its users shows up
  // here.
  in.LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
  for (const char* name : {"PlayerInputActions.Player/Move", "PlayerInputActions.Player/Look",
                           "PlayerInputActions.Player/Interact", "PlayerInputActions.Player/Run",
                           "PlayerInputActions.UI/Navigate", "PlayerInputActions.UI/Submit",
                           "PlayerInputActions.UI/Cancel", "PlayerInputActions.UI/Point",
                           "PlayerInputActions.UI/Click", "Joystick.Player/JoystickMove"})
    EXPECT_NE(in.FindAction(name), nullptr) << name;
  // The arrows move as WASD does, and the on-screen stick drives the stick set.
  in.SetKey(Key::Left, true);
  // Both controls are active at once and point different ways, so a set that read the other's
  // control would give a wrong vector.
  in.SetVirtualVector("<OnScreen>/Stick", {0, 1});
  h.Step();
  EXPECT_EQ(in.FindAction("PlayerInputActions.Player/Move")->ReadVector2(), (Vec2{-1, 0}));
  EXPECT_EQ(in.FindAction("Joystick.Player/JoystickMove")->ReadVector2(), (Vec2{0, 1}));
}
