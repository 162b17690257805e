#pragma once

#include <vector>

#include "engine/data/JsonWriter.h"
#include "game/zephlets/Zephlet.h"

namespace game {

// State dump of one monster: {"species", "name", "level", "hp", "maxHp", "exp", "nickname"
// ("" when none), "friendship", "status" ("PSN", ...; "" when none), "moves": [{"name", "pp",
// "maxPp"}]}.
void WriteZephletDump(const Zephlet& mon, engine::JsonWriter& out);
// A JSON array of monsters.
void WriteZephletListDump(const std::vector<Zephlet>& mons, engine::JsonWriter& out);

}  // namespace game
