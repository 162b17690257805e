#pragma once

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"

namespace game {

// A falling leaf: drifts down a fixed step per frame, wobbling, and hides itself somewhat
// over a unit below where it appeared.
class LeafFall : public engine::Component {
 public:
  static constexpr float kFallPerFrame = 0.02f;

  float endPos = 0;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Co WobbleCo();
};

}  // namespace game
