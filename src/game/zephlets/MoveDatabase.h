#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/zephlets/MoveBase.h"

namespace game {

// Every move, in thirteen lists (one per element and one for element-less moves). A move's
// key in saved records is its list letter and its index, e.g. "f3"; lists only grow at the end.
class MoveDatabase {
 public:
  static constexpr int ListCount = 13;
  // List names in field order; index = list position.
  static std::string_view ListName(int list);
  static int ListOfType(ZephletType type);
  static char ListLetter(int list);

  // Appends to the list of the move's type. Call InitDatabase after filling.
  MoveBase& Add(int list, MoveBase move);
  // Sets every move's moveID to its index in its list.
  void InitDatabase();

  static std::string GetMoveLetter(ZephletType monType);
  static std::string GetMoveKey(const MoveBase& move);
  // The move of a key, or null when the index is not a number or outside its list.
  // An unknown first letter reads the element-less list.
  const MoveBase* GetMoveBaseByString(std::string_view data) const;

  const std::vector<std::unique_ptr<MoveBase>>& List(int list) const { return lists_[list]; }
  const MoveBase* FindByName(std::string_view name) const;  // case-sensitive
  int Count() const;

  // The move a monster uses when none of its moves has PP left.
  const MoveBase* FallbackMove() const { return fallback_; }
  void SetFallbackMove(const MoveBase* move) { fallback_ = move; }

 private:
  // unique_ptr so that monsters can hold stable pointers while lists grow
  std::array<std::vector<std::unique_ptr<MoveBase>>, ListCount> lists_;
  const MoveBase* fallback_ = nullptr;
};

}  // namespace game
