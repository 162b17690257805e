#pragma once

#include <string>

#include "game/items/ItemBase.h"

namespace game {

// Planted on a farm plot; plantType names the plant of the farm data.
class SeedItem : public ItemBase {
 public:
  std::string plantType;

  bool Use(Zephlet*) const override { return true; }
  bool CanUseInBattle() const override { return false; }
  bool CanUseOnMonster() const override { return false; }
  bool CanUseOnPlayer() const override { return false; }
};

}  // namespace game
