/*
 * Finds where a schedule's walk ends: the last leg's teleport spot or goal, or startPos without
 * legs.
 */
#include "game/npcs/Schedule.h"

#include "game/npcs/NPCSchedule.h"

namespace game {

engine::Vec2 Schedule::GetPosOnEnd() const {
  engine::Vec2 at = NPCSchedule::GetTelePos(startPos);
  for (const MoveActionPattern& leg : moveToActions)
    at = NPCSchedule::GetTelePos(leg.hasTeleport ? leg.teleportSpot : leg.walkTo);
  return at;
}

}  // namespace game
