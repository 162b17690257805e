#pragma once

#include <cstddef>

#include "engine/core/Vec2.h"

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };
constexpr size_t kMouseButtonCount = static_cast<size_t>(MouseButton::Count);

// A mouse (id -1) or a touch finger (id >= 0). Positions are the ui's reference pixels,
// y down from the top-left corner.
struct Pointer {
  static constexpr int kMouseId = -1;
  int id = kMouseId;
  Vec2 position;
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

}  // namespace engine
