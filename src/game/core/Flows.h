#pragma once

#include "engine/seq/FlowRunner.h"

namespace engine {
class Engine;
}

namespace game {

// The game's runner of flows that must outlive the objects they start from and hide (a
// cutscene completing the quest it is gated on, a townsperson's stage): on its own object in
// the persistent scene, which nothing hides and no map load removes. Made with the game core.
class Flows : public engine::FlowRunner {
 public:
  static Flows* i;

  static Flows& Create(engine::Engine& engine);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
