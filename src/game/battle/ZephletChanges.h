#pragma once

namespace game {

class Move;
class MoveBase;
class Zephlet;

// The battle's changes to a monster that Zephlet has no operation for yet, kept in one place.
class ZephletChanges {
 public:
  static void GrantExp(Zephlet& mon, int gain);
  static void UseUpPP(Move& move);
  static void MarkLevelled(Zephlet& mon);
  static void ReplaceMove(Zephlet& mon, int index, const MoveBase& newMove);
  static void AddMastery(Zephlet& mon, int counter);
};

inline void GrantExp(Zephlet& mon, int gain) {
  ZephletChanges::GrantExp(mon, gain);
}
inline void UseUpPP(Move& move) {
  ZephletChanges::UseUpPP(move);
}
inline void MarkLevelled(Zephlet& mon) {
  ZephletChanges::MarkLevelled(mon);
}
inline void ReplaceMove(Zephlet& mon, int index, const MoveBase& newMove) {
  ZephletChanges::ReplaceMove(mon, index, newMove);
}
inline void AddMastery(Zephlet& mon, int counter) {
  ZephletChanges::AddMastery(mon, counter);
}

}  // namespace game
