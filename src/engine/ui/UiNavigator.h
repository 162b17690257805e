#pragma once

#include <vector>

#include "engine/ui/UiGeometry.h"

namespace engine {

class UiSelectable;

// Where focus goes from a selectable in a direction: its link for that direction when set
// (and focusable); otherwise, in Automatic mode, the focusable selectable on the same canvas
// whose centre lies most nearly in that direction and closest (dot / distance squared).
class UiNavigator {
 public:
  static UiSelectable* Find(const UiSelectable& from, NavDirection direction,
                            const std::vector<UiSelectable*>& candidates);
};

}  // namespace engine
