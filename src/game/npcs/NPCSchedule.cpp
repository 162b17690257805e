#include "game/npcs/NPCSchedule.h"

#include <cmath>

namespace game {

const Schedule* NPCSchedule::GetCurrTimeSchedule(int minuteOfDay) const {
  for (const Schedule& s : schedules)
    if (s.StartMinute() == minuteOfDay) return &s;
  return nullptr;
}

// The start just before now among the sorted starts, wrapping to the latest: done without
// building the sorted list, since a strict "before" is all the list gives.
const Schedule* NPCSchedule::GetPrevScheduleToFollow(int minuteOfDay) const {
  if (schedules.empty()) return nullptr;
  int before = -1;
  int latest = -1;
  for (const Schedule& s : schedules) {
    const int start = s.StartMinute();
    if (start < minuteOfDay && start > before) before = start;
    if (start > latest) latest = start;
  }
  const int wanted = before >= 0 ? before : latest;
  for (const Schedule& s : schedules)
    if (s.StartMinute() == wanted) return &s;
  return nullptr;
}

float NPCSchedule::CellCentre(float n) {
  return n < 0 ? std::ceil(n) - 0.5f : std::floor(n) + 0.5f;
}

engine::Vec2 NPCSchedule::GetTelePos(engine::Vec2 pos) {
  return {CellCentre(pos.x), CellCentre(pos.y)};
}

}  // namespace game
