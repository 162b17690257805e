#pragma once

namespace game {

// The order in which a townsperson's roles answer when talked to.
enum class NpcRole { Quest, ItemGiver, ZephletGiver, Healer, Merchant, Teacher, Schedule, Plain };

// What a townsperson can do now: a giver with nothing left counts as none.
struct NpcRoleFacts {
  bool quest = false;
  bool itemGiver = false;
  bool zephletGiver = false;
  bool healer = false;
  bool merchant = false;
  bool teacher = false;
  bool schedule = false;
};

class NpcRoles {
 public:
  // The first role at or after `from` that applies; Plain always does.
  static NpcRole First(const NpcRoleFacts& facts, NpcRole from = NpcRole::Quest);
  static NpcRole After(NpcRole role);
};

}  // namespace game
