#include "game/items/ToolBase.h"

#include <algorithm>

namespace game {

// A level past the pictures shows the last one rather than none.
std::string ToolBase::GetToolSprite() const {
  if (toolUpImages.empty()) return icon;
  const size_t level = toolLevel < 0 ? 0 : static_cast<size_t>(toolLevel);
  return toolUpImages[std::min(level, toolUpImages.size() - 1)];
}

}  // namespace game
