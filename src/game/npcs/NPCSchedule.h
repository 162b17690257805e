#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "game/npcs/Schedule.h"

namespace game {

// A townsperson's day: its schedules and which of them is in force at a minute of the day.
class NPCSchedule {
 public:
  std::vector<Schedule> schedules;

  bool Empty() const { return schedules.empty(); }
  // The schedule starting exactly at this minute; none between starts.
  const Schedule* GetCurrTimeSchedule(int minuteOfDay) const;
  // The latest schedule started before this minute, or the day's last one before the first
  // start; at a start minute itself the one before is still in force. None without schedules.
  const Schedule* GetPrevScheduleToFollow(int minuteOfDay) const;
  // The cell centre of each coordinate: -2.3 gives -2.5, 4.7 gives 4.5.
  static engine::Vec2 GetTelePos(engine::Vec2 pos);
  static float CellCentre(float n);
};

}  // namespace game
