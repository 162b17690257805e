#pragma once

#include "engine/ui/UiLayoutGroup.h"

namespace engine {

// Places the children in rows of equal cells, left to right then top to bottom. columns 0
// fits as many columns as the width holds (at least one).
class UiGridList : public UiLayoutGroup {
 public:
  Vec2 cellSize{32, 32};
  Vec2 spacing;
  int columns = 0;

  int ColumnsFor(float width) const;
  Vec2 ContentSize(float width) const override;
  void Arrange(Vec2 size) override;
};

}  // namespace engine
