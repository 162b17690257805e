#pragma once

#include <string>
#include <vector>

#include "game/core/Quest.h"

namespace game {

class ItemDatabase;
class ZephletDatabase;

// content/data/quests.json: the quest list in record order, each key checked, each item and
// species named there found (a content error names the file, the quest and the key).
class QuestLoader {
 public:
  static std::vector<Quest> Load(const std::string& file, const ItemDatabase* items,
                                 const ZephletDatabase* zephlets);
};

}  // namespace game
