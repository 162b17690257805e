/*
 * Builds and searches the list of actions a map owns, refusing a second action with a name already
 * in it.
 */
#include "engine/input/InputActionMap.h"

#include "engine/data/DataNode.h"

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, ActionType type) {
  if (FindAction(name)) throw ContentError("action map " + name_ + ": action " + name + " twice");
  actions_.push_back(std::make_unique<InputAction>(input_, *this, std::move(name), type));
  // Each action has its own heap allocation, so this reference survives later growth of the
  // vector.
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& a : actions_) {
    if (a->name() == name) return a.get();
  }
  return nullptr;
}

}  // namespace engine
