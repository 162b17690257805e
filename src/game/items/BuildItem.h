#pragma once

#include <string>
#include <vector>

#include "game/items/ItemBase.h"

namespace game {

// One ingredient of a build item.
struct ItemsToBuild {
  const ItemBase* item = nullptr;
  int itemAmt = 0;
};

// A piece the player places in the world; buildable names its object template.
class BuildItem : public ItemBase {
 public:
  std::string buildable;
  int energyNeeded = 1;
  int lifeSkillExp = 0;
  bool canBuildInside = false;
  std::vector<ItemsToBuild> itemsNeeded;

  bool CanUseInBattle() const override { return false; }
  bool CanUseOnMonster() const override { return false; }
  bool CanUseOnPlayer() const override { return false; }
  bool CanCreateBuildItem() const { return false; }
};

}  // namespace game
