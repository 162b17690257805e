/*
 * Runs set-up steps in order, stopping at the first failure.
 */
#include "game/core/PartContext.h"

namespace game {

bool InstallParts(PartContext& context, const std::vector<PartStep>& steps) {
  for (const PartStep& step : steps) {
    if (step.install(context)) continue;
    // A step's own reason is kept over this one.
    if (context.error.empty()) context.error = std::string(step.name) + " could not be installed";
    return false;
  }
  return true;
}

}  // namespace game
