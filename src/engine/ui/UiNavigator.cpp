/*
 * Chooses a focus target from an explicit link first, then by scoring the candidates' centres
 * against the starting one. It keeps no state and moves no focus itself: the result is the target,
 * or null when there is none.
 */
#include "engine/ui/UiNavigator.h"

#include <cmath>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

UiSelectable* UiNavigator::Find(const UiSelectable& from, NavDirection direction,
                                const std::vector<UiSelectable*>& candidates) {
  // A link that is set but cannot take focus ends the search; scoring is not used as a fallback.
  if (UiSelectable* link = from.Link(direction)) return link->CanFocus() ? link : nullptr;
  if (from.navigation != NavMode::Automatic) return nullptr;
  UiRect* own = from.Rect();
  if (!own) return nullptr;
  Vec2 start = own->worldRect().Center();
  Vec2 dir = NavVector(direction);
  UiSelectable* best = nullptr;
  float bestCost = 0;
  for (UiSelectable* c : candidates) {
    if (c == &from || !c->CanFocus()) continue;
    UiRect* r = c->Rect();
    if (!r || r->canvas() != own->canvas()) continue;
    Vec2 v = r->worldRect().Center() - start;
    float along = Vec2::Dot(v, dir);
    if (along <= 1e-3f) continue;
    // Straying off the line costs double, so a farther widget in line beats a nearer one
    // diagonally off it.
    float across = std::fabs(v.x * dir.y - v.y * dir.x);
    // Going right, an offset of (100, 0) costs 100 and (40, 40) costs 40 + 80 = 120, so the first
    // wins. On equal costs the earlier candidate stays.
    float cost = along + 2 * across;
    if (!best || cost < bestCost) {
      bestCost = cost;
      best = c;
    }
  }
  return best;
}

}  // namespace engine
