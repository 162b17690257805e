#pragma once

#include "engine/data/DataNode.h"
#include "game/zephlets/MoveDatabase.h"

namespace game {

// Reads moves.json: {"moveLists": {"normal": [...], ...}, "fallbackMove": "name"}.
// Each list entry carries its position as "id" and a type that belongs to that list.
class MoveLoader {
 public:
  static void Load(const engine::DataNode& root, MoveDatabase& db);

 private:
  static MoveBase ReadMove(const engine::DataNode& n);
  static MoveEffects ReadEffects(const engine::DataNode& n, bool secondary);
  static std::vector<StatBoost> ReadBoosts(const engine::DataNode& n);
};

}  // namespace game
