#pragma once

#include <string>
#include <vector>

namespace game {

class FishItem;
class ItemDatabase;

// The fish of each kind of water, from content/data/fishing.json.
struct FishingWaters {
  std::vector<const FishItem*> pond, river, ocean;

  // Strict: an unknown key, a name that is not a fish of the item list or an empty list is
  // a content error naming the file and the list.
  static FishingWaters Load(const std::string& file, const ItemDatabase& items);
};

}  // namespace game
