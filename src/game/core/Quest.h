#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/QuestStatus.h"

namespace game {

// One quest of the quest list: its texts, what it asks for and what it gives. Items and
// species are named, so the core needs neither the bag nor the species list; the quests'
// part resolves the names once when it loads the list.
struct Quest {
  std::string questName;
  std::string description;
  std::string giver;         // who gives it, shown in the menu
  std::string requiredItem;  // item name, "" for none
  int requiredAmt = 1;
  std::string monNeeded;  // species name, "" for none
  int levelNeeded = 1;
  std::string rewardItem;    // item name, "" for none
  std::string rewardMon;     // species name, "" for none; never with an item
  int rewardsAmt = 1;        // items given, or the level of the monster given
  std::string rewardRecipe;  // a recipe unlocked, "" for none
  bool repeatable = false;   // a completed one can be started again
  std::string after;         // a quest to complete before its giver offers this one
  std::string beatTrainer;   // a trainer's id (data/trainers.json) to beat, "" for none
  // A monster reward chosen when handed in: the first of these species the party lacks
  // (the traps the crew ran off with), at level rewardsAmt.
  std::vector<std::string> rewardMonChoices;
  QuestStatus status = QuestStatus::None;

  int GetSaveInt() const { return static_cast<int>(status); }
  void SetQuestFromInt(int value) { status = QuestStatusFromInt(value); }
  bool HasRequirement() const {
    return !requiredItem.empty() || !monNeeded.empty() || !beatTrainer.empty();
  }

  // "{0} recieved {1} {2} {3} ": the player, the amount, the item, "s" from 2 on.
  static std::string RewardText(std::string_view player, int amount, std::string_view item);
};

// The "Quests" record: each quest's number joined with ",".
class QuestRecord {
 public:
  static std::string Write(const std::vector<Quest>& quests);
  // Empty changes nothing; a field that is no number reads as 0; fields past the list are
  // ignored and quests past the record keep their status.
  static void Read(std::vector<Quest>& quests, std::string_view record);
};

}  // namespace game
