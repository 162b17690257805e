/*
 * Reads action maps and their bindings from a JSON tree and adds them to input_. Load works in two
 * passes: ReadMaps and the readers below it first turn the whole tree into plain definitions,
 * throwing at the first error, and only then are maps, actions and bindings created. Bad content
 * therefore adds no map at all. On-screen paths already ask input_ for their index during the
 * first pass.
 */
#include "engine/input/BindingsLoader.h"

#include "engine/data/DataNode.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Names match exactly, including case; an empty result lets the caller report the error at its
// node.
std::optional<ActionType> ActionTypeFromName(std::string_view name) {
  if (name == "Button") return ActionType::Button;
  if (name == "Value") return ActionType::Value;
  if (name == "Vector2") return ActionType::Vector2;
  return std::nullopt;
}

// The prefixes include the slash, so cutting one off leaves just the control's name.
constexpr std::string_view kKeyboard = "Keyboard/";
constexpr std::string_view kGamepad = "Gamepad/";
constexpr std::string_view kOnScreen = "<OnScreen>/";
constexpr std::string_view kMouse = "Mouse/";

std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
  if (name == "LeftButton") return MouseButton::Left;
  if (name == "RightButton") return MouseButton::Right;
  if (name == "MiddleButton") return MouseButton::Middle;
  return std::nullopt;
}

ButtonRef PadButton(GamepadButton b) {
  return {ButtonRef::Kind::Gamepad, static_cast<int>(b)};
}

}  // namespace

void BindingsLoader::Load(const DataNode& root) {
  std::vector<MapDef> defs;
  // A root that is not an object passes this test but has no "maps", so ReadMaps refuses it.
  root.ExpectKeys({"sets", "maps"});
  if (root.Has("sets") && root.Has("maps")) root.Fail("give either \"sets\" or \"maps\"");
  if (root.Has("sets")) {
    DataNode sets = root["sets"];
    if (!sets.IsArray()) sets.Fail("expected an array of action sets");
    for (size_t i = 0; i < sets.Size(); ++i) {
      sets[i].ExpectKeys({"name", "maps"});
      std::string set = sets[i]["name"].AsString();
      if (set.empty() || set.find_first_of("./") != std::string::npos)
        sets[i]["name"].Fail("a set needs a name without '.' or '/'");
      ReadMaps(sets[i]["maps"], set, defs);
    }
  } else {
    // Maps given without sets belong to the set with the empty name.
    ReadMaps(root["maps"], "", defs);
  }
  // The second pass reads no more JSON, so content errors can no longer interrupt it halfway.
  for (auto& def : defs) {
    InputActionMap& map = input_.AddMap(def.name, def.set);
    map.SetEnabled(def.enabled);
    for (auto& a : def.actions) {
      InputAction& action = map.AddAction(a.name, a.type);
      for (auto& b : a.bindings) action.AddBinding(std::move(b));
    }
  }
}

void BindingsLoader::ReadMaps(const DataNode& maps, const std::string& set,
                              std::vector<MapDef>& defs) {
  if (!maps.IsArray()) maps.Fail("expected an array of action maps");
  for (size_t i = 0; i < maps.Size(); ++i) {
    MapDef def = ReadMap(maps[i]);
    def.set = set;
    for (const auto& other : defs) {
      // defs holds the maps of all sets read so far, so the set is compared too: two sets may each
      // have a map of the same name.
      if (other.set == set && other.name == def.name)
        maps[i]["name"].Fail("map " + def.name + " appears twice");
    }
    CheckFree(def, maps[i]);
    // Moved last, because the checks above still need def.
    defs.push_back(std::move(def));
  }
}

void BindingsLoader::CheckFree(const MapDef& map, const DataNode& node) {
  // A map that input_ already has is accepted as long as none of the new actions carries a name it
  // holds.
  const InputActionMap* existing = input_.FindMap(map.set, map.name);
  if (!existing) return;
  for (size_t i = 0; i < map.actions.size(); ++i) {
    // i is also the index in the JSON array, because ReadMap adds one definition per item.
    if (existing->FindAction(map.actions[i].name))
      node["actions"][i]["name"].Fail("action " + map.actions[i].name + " is loaded already");
  }
}

BindingsLoader::MapDef BindingsLoader::ReadMap(const DataNode& node) {
  node.ExpectKeys({"name", "enabled", "actions"});
  MapDef def;
  def.name = node["name"].AsString();
  if (def.name.empty() || def.name.find_first_of("./") != std::string::npos)
    node["name"].Fail("a map needs a name without '.' or '/'");
  def.enabled = node.GetBool("enabled", true);
  DataNode actions = node["actions"];
  // A missing list is refused, while an empty one gives a map without actions.
  if (!actions.IsArray()) actions.Fail("expected an array of actions");
  for (size_t i = 0; i < actions.Size(); ++i) {
    ActionDef a = ReadAction(actions[i]);
    for (const auto& other : def.actions) {
      if (other.name == a.name) actions[i]["name"].Fail("action " + a.name + " appears twice");
    }
    def.actions.push_back(std::move(a));
  }
  return def;
}

BindingsLoader::ActionDef BindingsLoader::ReadAction(const DataNode& node) {
  node.ExpectKeys({"name", "type", "bindings"});
  ActionDef def;
  def.name = node["name"].AsString();
  // Unlike set and map names, an action name may contain a dot.
  if (def.name.empty() || def.name.find('/') != std::string::npos)
    node["name"].Fail("an action needs a name without '/'");
  // Leaving out the type means Button, so the failure below arises only for a type that was
  // written down.
  std::string typeName = node.GetString("type", "Button");
  auto type = ActionTypeFromName(typeName);
  if (!type) node["type"].Fail("unknown action type " + typeName + " (Button, Value, Vector2)");
  def.type = *type;
  DataNode bindings = node["bindings"];
  if (!bindings.IsArray()) bindings.Fail("expected an array of bindings");
  for (size_t i = 0; i < bindings.Size(); ++i)
    def.bindings.push_back(ReadBinding(bindings[i], def.type));
  return def;
}

InputBinding BindingsLoader::ReadBinding(const DataNode& node, ActionType type) {
  // An object is a four-way binding and anything else must be a path; AsString in ReadPath refuses
  // numbers and lists.
  if (node.IsObject()) {
    if (type == ActionType::Button) node.Fail("a Button action cannot take a four-way binding");
    return ReadComposite(node);
  }
  return ReadPath(node, type);
}

InputBinding BindingsLoader::ReadComposite(const DataNode& node) {
  node.ExpectKeys({"up", "down", "left", "right"});
  InputBinding b;
  b.source = InputBinding::Source::Composite;
  static constexpr const char* kParts[4] = {"up", "down", "left", "right"};
  // The order up, down, left, right is the one in which ReadPath fills the parts for the DPad.
  for (int i = 0; i < 4; ++i) {
    if (!node.Has(kParts[i]))
      node.Fail(std::string("a four-way binding needs \"") + kParts[i] + "\"");
    b.parts[i] = ReadButton(node[kParts[i]]);
    // The parts' paths are joined with commas, as in "Mouse/LeftButton,Mouse/RightButton,...".
    b.path += (i ? "," : "") + node[kParts[i]].AsString();
  }
  return b;
}

ButtonRef BindingsLoader::ReadButton(const DataNode& node) {
  // Reading the path for a Button makes ReadPath refuse controls that need a Vector2. Sticks and
  // axes still get through it with another source, and the next test turns them down.
  InputBinding b = ReadPath(node, ActionType::Button);
  if (b.source != InputBinding::Source::Button) node.Fail(b.path + " is not a button or key");
  return b.button;
}

InputBinding BindingsLoader::ReadPath(const DataNode& node, ActionType type) {
  InputBinding b;
  b.path = node.AsString();
  // A view into b.path, so that string must not change while path or control is in use.
  std::string_view path = b.path;
  bool vector = type == ActionType::Vector2;
  // The order of the branches matters: "Mouse/Scroll" is compared before the "Mouse/" prefix,
  // which would otherwise look it up as a mouse button and fail.
  if (path.starts_with(kKeyboard)) {
    auto key = KeyFromName(path.substr(kKeyboard.size()));
    if (!key) node.Fail("unknown key in " + b.path);
    b.button = {ButtonRef::Kind::Key, static_cast<int>(*key)};
  } else if (path == "Mouse/Scroll" || path == "Pointer/Position") {
    if (!vector) node.Fail(b.path + " needs a Vector2 action");
    b.source = path == "Mouse/Scroll" ? InputBinding::Source::Scroll
                                      : InputBinding::Source::PointerPosition;
    return b;
  } else if (path.starts_with(kMouse)) {
    auto button = MouseButtonFromName(path.substr(kMouse.size()));
    if (!button) node.Fail("unknown mouse control in " + b.path);
    b.button = {ButtonRef::Kind::Mouse, static_cast<int>(*button)};
  } else if (path.starts_with(kOnScreen)) {
    // The index is asked for with the full path, prefix included. The action's type then decides
    // how it is used: as a vector for Vector2, as a button for Button and Value.
    int slot = input_.VirtualControlIndex(path);
    if (vector) {
      b.source = InputBinding::Source::VirtualVector;
      b.virtualIndex = slot;
    } else {
      b.button = {ButtonRef::Kind::Virtual, slot};
    }
    // Returns here because the check at the end would refuse a Vector2 action.
    return b;
  } else if (path.starts_with(kGamepad)) {
    std::string_view control = path.substr(kGamepad.size());
    if (control == "LeftStick" || control == "RightStick") {
      b.source = InputBinding::Source::Stick;
      b.stick = control == "LeftStick" ? GamepadStick::Left : GamepadStick::Right;
      return b;
    }
    if (control == "DPad") {
      // Becomes the same kind of binding as a four-way object, built from the pad's four direction
      // buttons.
      b.source = InputBinding::Source::Composite;
      b.parts = {PadButton(GamepadButton::DPadUp), PadButton(GamepadButton::DPadDown),
                 PadButton(GamepadButton::DPadLeft), PadButton(GamepadButton::DPadRight)};
      if (!vector) node.Fail(b.path + " needs a Vector2 action");
      return b;
    }
    // Axis names are tried before button names, so a name known to both would be read as an axis.
    // Button and Value actions may use one.
    if (auto axis = GamepadAxisFromName(control)) {
      if (vector) node.Fail(b.path + " is one axis: a Vector2 action needs a stick or four keys");
      b.source = InputBinding::Source::Axis;
      b.axis = *axis;
      return b;
    }
    auto button = GamepadButtonFromName(control);
    if (!button) node.Fail("unknown gamepad control in " + b.path);
    b.button = PadButton(*button);
  } else {
    node.Fail("unknown binding path " + b.path +
              " (Keyboard/..., Gamepad/..., Mouse/..., Pointer/Position, <OnScreen>/...)");
  }
  // Only keys, mouse buttons and gamepad buttons get this far, as the other controls have returned
  // above.
  if (vector) node.Fail(b.path + " is a button: a Vector2 action needs a stick or four keys");
  return b;
}

}  // namespace engine
