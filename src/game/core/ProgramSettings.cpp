/*
 * Sets a 60 frame-rate target and the keep-awake flag on the app services, replacing their earlier
 * values.
 */
#include "game/core/ProgramSettings.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"

namespace game {

namespace Helpers {

void ApplyProgramSettings(engine::Engine& engine) {
  constexpr int kTargetFrameRate = 60;
  engine.app().targetFrameRate = kTargetFrameRate;
  engine.app().keepScreenOn = true;
}

}  // namespace Helpers

}  // namespace game
