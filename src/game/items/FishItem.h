#pragma once

#include <array>
#include <vector>

#include "game/core/GameClock.h"
#include "game/items/ItemBase.h"

namespace game {

class MiscItem;

// A fish: its size sets how hard it pulls and what catching it teaches.
class FishItem : public ItemBase {
 public:
  FishSize fishSize = FishSize::small;
  std::vector<const MiscItem*> baitToChatch;
  TimeOfDay timeToCatch = TimeOfDay::None;
  std::array<float, 4> str{0.0f, 0.1f, 0.2f, 0.3f};

  bool Use(Zephlet*) const override { return true; }
  bool CanUseInBattle() const override { return false; }
  std::string GetDescription() const override;
  float GetFishStrength() const;
  int GetSkillIncreaseByFish() const;
};

}  // namespace game
