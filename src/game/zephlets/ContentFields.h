#pragma once

#include <string>

#include "engine/data/DataNode.h"
#include "game/zephlets/Condition.h"
#include "game/zephlets/Stat.h"
#include "game/zephlets/ZephletType.h"

namespace game {

// Typed reads of zephlet content fields; a bad value is a ContentError naming file and path.
ZephletType ReadType(const engine::DataNode& node);
Stat ReadStat(const engine::DataNode& node);
ConditionID ReadConditionID(const engine::DataNode& node);  // missing = none
// An enum member by name from a list of names in member order; missing gives fallback.
int ReadEnumIndex(const engine::DataNode& node, std::initializer_list<const char*> names,
                  int fallback);
// Checks that list entry i carries "id": i.
void CheckEntryId(const engine::DataNode& entry, size_t index);

}  // namespace game
