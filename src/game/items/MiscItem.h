/*
 * Describes items whose use succeeds without touching a monster, and which refuse battle, monsters
 * and the player as targets.
 */
#pragma once

#include "game/items/ItemBase.h"

namespace game {

// Materials, baits and quest things.
class MiscItem : public ItemBase {
 public:
  float amount = 0;
  int uniqueID = 0;

  bool Use(Zephlet*) const override { return true; }
  bool CanUseInBattle() const override { return false; }
  bool CanUseOnMonster() const override { return false; }
  bool CanUseOnPlayer() const override { return false; }
};

}  // namespace game
