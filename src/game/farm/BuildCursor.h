#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FarmManager;

// The grid cursor on the farm maps: the cell a build item or the shovel would work on, white
// when free and in the interface's warning colour when taken. It follows the player every
// frame, so a new hot-bar pick or a turn shows at once.
class BuildCursor : public engine::Component {
 public:
  static constexpr const char* kSprite = "build_cursor";

  engine::Ref<engine::SpriteRenderer> square;  // on a child, shown only when in use
  engine::Ref<FarmManager> farm;
  bool shown = false;
  bool free = false;
  engine::Vec2i cell;

  void LateUpdate() override { MoveGridSquare(false); }
  // isMoving: the player is stepping, so the cell is one further on.
  void MoveGridSquare(bool isMoving);

 private:
  void Show(bool on);
};

}  // namespace game
