#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FarmManager;

// The tool drawn beside the player during a swing, frame by frame.
class ToolManager : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> toolImg;
  engine::Ref<FarmManager> farm;

  void ShowToolImage(bool shown);
  // toolType: a ToolType; frame: the swing frame; flipped: the player faces left.
  void SetToolAnimPos(int toolType, int frame, bool flipped);
};

}  // namespace game
