#pragma once

#include "game/zephlets/MoveBase.h"

namespace game {

// A move a monster knows: the shared description and this monster's PP.
class Move {
 public:
  explicit Move(const MoveBase& base) : PP(base.pp), base_(&base) {}
  Move(const MoveBase& base, int pp) : PP(pp), base_(&base) {}

  const MoveBase& Base() const { return *base_; }
  void IncreasePP(int amount);
  int GetMovePower() const;
  int GetLevelFromExp() const;

  int PP = 0;
  int mastery = 0;  // not saved; nothing raises it yet

 private:
  const MoveBase* base_;
};

}  // namespace game
