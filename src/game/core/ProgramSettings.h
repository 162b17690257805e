#pragma once

namespace engine {
class Engine;
}

namespace game {

namespace Helpers {

// The program-wide settings made once at start. Numbers are already invariant (engine/core
// NumberText); this sets the frame-rate target and keeps the screen awake.
void ApplyProgramSettings(engine::Engine& engine);

}  // namespace Helpers

}  // namespace game
