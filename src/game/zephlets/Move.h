#pragma once

#include "game/zephlets/MoveBase.h"

namespace game {

// A move a monster knows: the shared description and this monster's PP, kept within
// 0..MaxPP.
class Move {
 public:
  explicit Move(const MoveBase& base) : base_(&base) { RestorePP(); }
  Move(const MoveBase& base, int pp) : base_(&base) { SetPP(pp); }

  const MoveBase& Base() const { return *base_; }
  int PP() const { return pp_; }
  int MaxPP() const;
  void SetPP(int pp);
  void IncreasePP(int amount);  // negative uses PP up
  void RestorePP() { SetPP(MaxPP()); }
  int GetMovePower() const;
  int GetLevelFromExp() const;

  int mastery = 0;  // not saved; nothing raises it yet

 private:
  const MoveBase* base_;
  int pp_ = 0;
};

}  // namespace game
