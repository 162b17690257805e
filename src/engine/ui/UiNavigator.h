#pragma once

#include <vector>

#include "engine/ui/UiGeometry.h"

namespace engine {

class UiSelectable;

// Where focus goes from a selectable in a direction: its link for that direction when set
// (and focusable); otherwise, in Automatic mode, the focusable selectable on the same canvas
// ahead in that direction whose centre costs least: distance along the direction plus twice
// the distance across it.
class UiNavigator {
 public:
  static UiSelectable* Find(const UiSelectable& from, NavDirection direction,
                            const std::vector<UiSelectable*>& candidates);
};

}  // namespace engine
