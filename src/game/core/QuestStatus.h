#pragma once

namespace game {

// Where a quest stands; saved as its number.
enum class QuestStatus : int { None = 0, During = 1, Completed = 2 };

// 0 is None, 1 During, any other value Completed (the record's and the stages' rule).
constexpr QuestStatus QuestStatusFromInt(int value) {
  return value == 0 ? QuestStatus::None : value == 1 ? QuestStatus::During : QuestStatus::Completed;
}

constexpr const char* QuestStatusName(QuestStatus s) {
  return s == QuestStatus::None ? "None" : s == QuestStatus::During ? "During" : "Completed";
}

}  // namespace game
