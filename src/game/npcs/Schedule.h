#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/core/Directions.h"
#include "game/story/Dialog.h"

namespace game {

// One leg of a schedule's walk: to a cell by the map's paths, then through a door (its
// open-then-close) and, when given, a jump to another spot (a door leads inside).
struct MoveActionPattern {
  std::string moveName;
  engine::Vec2 walkTo;  // a point in the goal cell
  std::string doorToInteract;
  bool hasTeleport = false;
  engine::Vec2 teleportSpot;
};

// A part of a townsperson's day: from its start time it walks from startPos along its legs
// and stays (or, activeAfter unset, has gone indoors) until the next schedule starts.
struct Schedule {
  std::string scheduleName = "Schedule";
  int hour = 0;
  int minute = 0;
  bool activeAfter = true;
  engine::Vec2 startPos;
  FacingDirection dirOnStop = FacingDirection::Down;
  Dialog dialog;
  std::string quest;
  std::vector<MoveActionPattern> moveToActions;

  int StartMinute() const { return hour * 60 + minute; }
  // Where the whole walk ends: the cell centre of the last leg's goal or spot.
  engine::Vec2 GetPosOnEnd() const;
};

}  // namespace game
