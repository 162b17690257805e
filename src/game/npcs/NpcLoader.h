#pragma once

#include <string>
#include <vector>

#include "game/npcs/NpcInfo.h"

namespace game {

class ItemDatabase;
class ZephletDatabase;

// content/data/townspeople.json. Strict: an unknown key, a repeated id, a townsperson with
// no role, an unknown item or species, a time that is not "h:mm" within the day, a walk step
// that is not one cell, or a teacher whose topics and lessons differ in number is a content
// error naming the file, the townsperson and the key.
class NpcLoader {
 public:
  static std::vector<NpcInfo> Load(const std::string& file, const ItemDatabase* items,
                                   const ZephletDatabase& zephlets);
  static const NpcInfo* Find(const std::vector<NpcInfo>& npcs, const std::string& id);
};

}  // namespace game
