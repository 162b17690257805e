#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class MapArea;

// The lit windows of a map's houses: over every window tile a lit-window sprite and a small
// warm lamp, shown from 21:00 until 6:30 by the clock.
class NightWindows : public engine::Component {
 public:
  static constexpr const char* kWindowTile = "window";
  static constexpr const char* kLitSprite = "window_lit";
  static constexpr int kLitFrom = 21 * 60;
  static constexpr int kLitUntil = 6 * 60 + 30;

  std::vector<engine::Ref<engine::GameObject>> glows;

  static bool LitAt(int minuteOfDay) { return minuteOfDay >= kLitFrom || minuteOfDay < kLitUntil; }
  // Adds the glows over the window tiles of the area's tile maps; none: nothing is added.
  static void Build(MapArea& area);
  void SetLit(bool lit);
  bool lit() const { return lit_ == 1; }

  void Update() override;

 private:
  int lit_ = -1;  // not set yet
};

}  // namespace game
