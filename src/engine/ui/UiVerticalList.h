#pragma once

#include "engine/ui/UiLayoutGroup.h"

namespace engine {

// Stacks the children top to bottom at their own heights, `spacing` apart. With fitWidth
// each child is as wide as the list inside its padding; otherwise it keeps its width and
// sits at the left padding.
class UiVerticalList : public UiLayoutGroup {
 public:
  float spacing = 0;
  bool fitWidth = true;

  Vec2 ContentSize(float width) const override;
  void Arrange(Vec2 size) override;
};

}  // namespace engine
