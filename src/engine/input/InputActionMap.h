#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

// A set of actions switched on and off together (the player's controls, the menus ...).
class InputActionMap {
 public:
  InputActionMap(Input& input, std::string set, std::string name)
      : input_(input), set_(std::move(set)), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // The action set it came from ("" when none): two sets may each have a "Player" map.
  const std::string& set() const { return set_; }
  // "Set.Map", or the map's name when it has no set.
  std::string qualifiedName() const { return set_.empty() ? name_ : set_ + "." + name_; }
  bool enabled() const { return enabled_; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Throws ContentError when an action of that name exists already.
  InputAction& AddAction(std::string name, ActionType type);
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

 private:
  Input& input_;
  std::string set_;
  std::string name_;
  bool enabled_ = true;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
