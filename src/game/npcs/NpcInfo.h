#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/core/Directions.h"
#include "game/npcs/Schedule.h"
#include "game/npcs/Teacher.h"
#include "game/story/Dialog.h"

namespace game {

class ItemBase;
class ZephletBase;

// Lines said from a chapter of the story on, over the schedule's and the plain ones.
struct ChapterDialog {
  int chapter = 1;
  Dialog dialog;
};

// One townsperson as content describes it; the maps place it by id.
struct NpcInfo {
  std::string id;
  std::string name;
  std::string figure;  // the walk frames' prefix
  std::string home;    // where it lives, for the reader of the data
  FacingDirection facing = FacingDirection::Down;
  Dialog dialog;
  std::vector<engine::Vec2> pattern;
  float pause = 2;
  std::vector<Schedule> schedules;
  std::vector<ChapterDialog> chapterDialog;  // by chapter, rising
  // Roles: any number, asked in the talk's order.
  std::string quest;
  std::string merchant;
  bool healer = false;
  bool teaches = false;
  Teachings teaching;
  const ItemBase* giftItem = nullptr;
  int giftCount = 1;
  Dialog giftDialog;
  const ZephletBase* giftSpecies = nullptr;
  int giftLevel = 1;
  Dialog giftZephletDialog;

  bool HasRole() const {
    return !quest.empty() || !merchant.empty() || healer || teaches || giftItem || giftSpecies;
  }
};

}  // namespace game
