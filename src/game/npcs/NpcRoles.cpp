/*
 * Chooses which role answers by stepping through NpcRole in declared order, so reordering the enum
 * changes the priority.
 */
#include "game/npcs/NpcRoles.h"

namespace game {

namespace {

bool Applies(const NpcRoleFacts& f, NpcRole r) {
  switch (r) {
    case NpcRole::Quest:
      return f.quest;
    case NpcRole::ItemGiver:
      return f.itemGiver;
    case NpcRole::ZephletGiver:
      return f.zephletGiver;
    case NpcRole::Healer:
      return f.healer;
    case NpcRole::Merchant:
      return f.merchant;
    case NpcRole::Teacher:
      return f.teacher;
    case NpcRole::Schedule:
      return f.schedule;
    case NpcRole::Plain:
      return true;
  }
  return true;
}

}  // namespace

// Plain stays Plain, so the cast can't run past the enum's end.
NpcRole NpcRoles::After(NpcRole role) {
  return role == NpcRole::Plain ? NpcRole::Plain : static_cast<NpcRole>(static_cast<int>(role) + 1);
}

// Ends at Plain at the latest: from Healer, with quest and teacher set, it gives Teacher.
NpcRole NpcRoles::First(const NpcRoleFacts& facts, NpcRole from) {
  NpcRole r = from;
  while (!Applies(facts, r)) r = After(r);
  return r;
}

}  // namespace game
