#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A soft round light added over the darkness of the global light. It shines while the
// component is enabled and its object shown (the game switches lamps on and off that way).
class Lamp : public Component {
 public:
  float radius = 3;  // units
  Color color = Color::White();
  float intensity = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  int registryIndex_ = -1;
};

}  // namespace engine
