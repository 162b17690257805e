/*
 * Rolls a move's number of hits.
 */
#include "game/zephlets/MoveBase.h"

#include "engine/core/Random.h"

namespace game {

int MoveBase::GetHitTimes(engine::Random& random) const {
  if (hitRange.x == 0 && hitRange.y == 0) return 1;
  if (hitRange.y == 0) return hitRange.x;
  // The + 1 keeps y itself possible: (2, 5) asks for Range(2, 6).
  return random.Range(hitRange.x, hitRange.y + 1);
}

}  // namespace game
