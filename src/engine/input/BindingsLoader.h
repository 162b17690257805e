#pragma once

#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class DataNode;
class Input;

// Reads a bindings file into the input's action maps:
//   {"sets": [{"name": "Controls", "maps": [...]}]}, or the maps alone:
//   {"maps": [{"name": "Player", "actions": [{"name": "Move", "type": "Vector2",
//     "bindings": ["Gamepad/LeftStick", "<OnScreen>/Stick",
//                  {"up": "Keyboard/W", "down": "Keyboard/S", "left": "Keyboard/A",
//                   "right": "Keyboard/D"}]}]}]}
// Paths: Keyboard/<key>, Gamepad/<button|axis>, Gamepad/LeftStick|RightStick|DPad,
// Mouse/LeftButton|RightButton|MiddleButton|Scroll, Pointer/Position, <OnScreen>/<name>. The whole
// file is checked before anything is added.
class BindingsLoader {
 public:
  explicit BindingsLoader(Input& input) : input_(input) {}
  void Load(const DataNode& root);

 private:
  struct ActionDef {
    std::string name;
    ActionType type = ActionType::Button;
    std::vector<InputBinding> bindings;
  };
  struct MapDef {
    std::string set;
    std::string name;
    bool enabled = true;
    std::vector<ActionDef> actions;
  };
  void ReadMaps(const DataNode& maps, const std::string& set, std::vector<MapDef>& defs);
  MapDef ReadMap(const DataNode& node);
  ActionDef ReadAction(const DataNode& node);
  InputBinding ReadBinding(const DataNode& node, ActionType type);
  InputBinding ReadPath(const DataNode& node, ActionType type);
  InputBinding ReadComposite(const DataNode& node);
  ButtonRef ReadButton(const DataNode& node);
  void CheckFree(const MapDef& map, const DataNode& node);

  Input& input_;
};

}  // namespace engine
