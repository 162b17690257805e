#pragma once

#include "game/items/ItemBase.h"

namespace game {

// A catching card: thrown in battle only; the catch itself belongs to the battle.
class ZephRingItem : public ItemBase {
 public:
  float catchRateModifier = 1;

  bool Use(Zephlet*) const override { return true; }
  bool CanUseOutsideBattle() const override { return false; }
  bool CanUseOnMonster() const override { return false; }
  bool CanUseOnPlayer() const override { return false; }
};

}  // namespace game
