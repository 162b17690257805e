/*
 * Applies a recovery item to a monster and describes what it does. Use takes the first branch that
 * fits in a fixed order: revive, then HP, then cure followed by MP. GetDescription and
 * GetMonsterHealTypeAmt test the fields in that same order, so a change to the order must be made
 * in all three.
 */
#include "game/items/RecoveryItem.h"

#include <array>

#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

// White for none; psn, brn, slp, par, frz, con in that order; the rest white.
constexpr std::array<std::string_view, 7> kStatusColors{
    "FFFFFFFF", "B94BFFFF", "FF6A31FF", "8FA4C8FF", "FFE431FF", "7FE6FFFF", "FF7FC8FF"};

}  // namespace

// An id outside the table, including a negative one that would wrap to a huge size_t, falls back
// to white.
std::string_view StatusColorHex(ConditionID id) {
  const auto i = static_cast<size_t>(id);
  return i < kStatusColors.size() ? kStatusColors[i] : kStatusColors[0];
}

bool RecoveryItem::Revive(Zephlet& mon) const {
  if (mon.HP() > 0) return false;
  // The half is an integer division: a maximum of 45 gives 22. With both flags set, revive wins
  // over maxRevive.
  mon.IncreaseHP(revive ? mon.MaxHP() / 2 : mon.MaxHP());
  mon.CureStatus();
  return true;
}

bool RecoveryItem::Cure(Zephlet& mon) const {
  if (!mon.Status() && !mon.VolatileStatus()) return false;
  if (recoverAllStatus) {
    mon.CureStatus();
    mon.CureVolatileStatus();
    return true;
  }
  // Status() is tested first and a match ends the cure, so at most one of the two conditions is
  // cleared.
  if (mon.Status() && mon.Status()->Id == status) {
    mon.CureStatus();
    return true;
  }
  if (mon.VolatileStatus() && mon.VolatileStatus()->Id == status) {
    mon.CureVolatileStatus();
    return true;
  }
  return false;
}

bool RecoveryItem::RestorePP(Zephlet& mon) const {
  if (!restoreMaxPP && ppAmount <= 0) return false;
  for (Move& m : mon.Moves()) {
    if (restoreMaxPP) {
      m.RestorePP();
    } else {
      m.IncreasePP(ppAmount);
    }
  }
  // Reports that the item has an MP part, not that a move gained points.
  return true;
}

bool RecoveryItem::Use(Zephlet* mon) const {
  if (!mon) return false;
  if (revive || maxRevive) return Revive(*mon);
  // From here on a fainted monster is refused; only the revive branch above takes one at 0 HP.
  if (mon->HP() <= 0) return false;
  if (hpAmount > 0 || restoreMaxHP) {
    if (mon->HP() >= mon->MaxHP()) return false;
    mon->IncreaseHP(restoreMaxHP ? mon->MaxHP() : hpAmount);
    return true;
  }
  // A cure that finds nothing to cure ends the use: the MP part is not reached.
  const bool cures = recoverAllStatus || status != ConditionID::none;
  if (cures && !Cure(*mon)) return false;
  const bool restored = RestorePP(*mon);
  return cures || restored;
}

std::string RecoveryItem::GetDescription() const {
  if (revive) return "REVIVE with half <color=#37FF31>HP</color>";
  if (maxRevive) return "REVIVE with full <color=#37FF31>HP</color>";
  if (restoreMaxHP) return "Restore max <color=#37FF31>HP</color>";
  if (hpAmount > 0) return "Restore " + std::to_string(hpAmount) + " <color=#37FF31>HP</color>";
  if (recoverAllStatus) return "Recover from all <color=#FF31F3>STATUS</color> effects";
  if (status != ConditionID::none) {
    return "Recover from <color=#" + std::string(StatusColorHex(status)) + ">" +
           std::string(ConditionIDName(status)) + "</color>";
  }
  if (restoreMaxPP) return "Restore max <color=#FFF731>MP</color>";
  if (ppAmount > 0) return "Restore " + std::to_string(ppAmount) + " <color=#FFF731>MP</color>";
  return description;
}

// An hpAmount of 20 gives {1, 20}; with restoreMaxHP also set it gives {1, -1}.
std::pair<int, int> RecoveryItem::GetMonsterHealTypeAmt() const {
  if (revive || maxRevive) return {0, revive ? -1 : 0};
  if (hpAmount > 0 || restoreMaxHP) return {1, restoreMaxHP ? -1 : hpAmount};
  if (recoverAllStatus || status != ConditionID::none) return {2, recoverAllStatus ? 1 : 0};
  if (restoreMaxPP || ppAmount > 0) return {3, ppAmount};
  return {0, 0};
}

}  // namespace game
