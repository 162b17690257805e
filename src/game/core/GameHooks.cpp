/*
 * Lists the hooks still empty, testing each group member through Visit and then appending the
 * components' own names.
 */
#include "game/core/GameHooks.h"

namespace game {

std::vector<std::string> GameHooks::UnpluggedHooks() const {
  std::vector<std::string> out;
  Visit([&out](std::string_view name, const auto& hook) {
    if (!hook) out.emplace_back(name);
  });
  for (std::string& name : components.Unplugged()) out.push_back(std::move(name));
  return out;
}

}  // namespace game
