#pragma once

#include <utility>

#include "game/items/ItemBase.h"
#include "game/zephlets/Condition.h"

namespace game {

// Potions, revives, cures and food (itemType Food: energyAmt is what eating it gives).
class RecoveryItem : public ItemBase {
 public:
  int hpAmount = 0;
  bool restoreMaxHP = false;
  int ppAmount = 0;
  bool restoreMaxPP = false;
  ConditionID status = ConditionID::none;
  bool recoverAllStatus = false;
  bool revive = false;
  bool maxRevive = false;
  int energyAmt = 0;

  bool Use(Zephlet* mon) const override;
  std::string GetDescription() const override;
  // (kind, amount): 0 revive (-1 half, 0 full), 1 HP (-1 = max), 2 cure (1 = all), 3 MP.
  std::pair<int, int> GetMonsterHealTypeAmt() const;
  // Only food with energy can really be given to the player (the bag says so otherwise).
  bool CanBeEaten() const { return energyAmt > 0; }

 private:
  bool Revive(Zephlet& mon) const;
  bool Cure(Zephlet& mon) const;
  bool RestorePP(Zephlet& mon) const;
};

// The colour a condition shows in texts, as 8 hex digits RGBA.
std::string_view StatusColorHex(ConditionID id);

}  // namespace game
