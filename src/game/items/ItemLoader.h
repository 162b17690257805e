#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/data/DataNode.h"
#include "game/items/ItemBase.h"

namespace game {

class MoveDatabase;

// Reads the item lists of items.json. Every entry names its class (or takes its list's),
// carries "id" equal to its position and only the keys its class knows; references to other
// items are codes checked once every list is read. Any fault is a ContentError naming the
// file, the entry and the key.
class ItemLoader {
 public:
  using Lists = std::array<std::vector<std::unique_ptr<ItemBase>>, 13>;
  static void Load(const engine::DataNode& root, const MoveDatabase& moves, Lists& out);
};

}  // namespace game
