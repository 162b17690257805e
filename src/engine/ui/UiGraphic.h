#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn in a UiRect. The drawn colour is color times tint; tint belongs to the
// selectable that uses this graphic (its state colours), color to the game.
class UiGraphic : public Component {
 public:
  Color color = Color::White();
  Color tint = Color::White();
  // Whether pointers can hit it (hits go to the nearest selectable above it).
  bool raycastTarget = true;

  Color DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
};

}  // namespace engine
