/*
 * Derives a fish's description, pull strength and skill gain from its size and active time.
 */
#include "game/items/FishItem.h"

namespace game {

std::string FishItem::GetDescription() const {
  const std::string size(EnumName(kFishSizeNames, fishSize));
  if (timeToCatch == TimeOfDay::None) return size + " found anytime of day";
  return size + " fish active during the " + TimeOfDayName(timeToCatch);
}

float FishItem::GetFishStrength() const {
  // The remainder keeps the index inside the table: with four entries, a size value of 5 would
  // read entry 1.
  return str[static_cast<size_t>(fishSize) % str.size()];
}

int FishItem::GetSkillIncreaseByFish() const {
  switch (fishSize) {
    case FishSize::small:
      return 1;
    case FishSize::medium:
      return 3;
    case FishSize::large:
      return 4;
    case FishSize::XLarge:
      return 6;
  }
  return 1;
}

}  // namespace game
