#pragma once

#include <memory>
#include <vector>

#include "engine/data/DataNode.h"
#include "game/zephlets/MoveDatabase.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

// Reads species.json: {"species": [...]}, each entry at the position its "id" names.
// Moves are named by move name, evolutions and evolution lines by species id, skill trees
// by tree id; a reference to nothing is a content error.
class SpeciesLoader {
 public:
  static std::vector<std::unique_ptr<ZephletBase>> Load(
      const engine::DataNode& root, const MoveDatabase& moves,
      const std::vector<std::unique_ptr<SkillTree>>& trees);

 private:
  using SpeciesList = std::vector<std::unique_ptr<ZephletBase>>;
  static void ReadFields(const engine::DataNode& n, ZephletBase& s);
  static void ReadMoves(const engine::DataNode& n, const MoveDatabase& moves, ZephletBase& s);
  static void ReadTrees(const engine::DataNode& n,
                        const std::vector<std::unique_ptr<SkillTree>>& trees, ZephletBase& s);
  static void ReadLinks(const engine::DataNode& n, const SpeciesList& all, ZephletBase& s);
  static const ZephletBase* SpeciesById(const engine::DataNode& n, const SpeciesList& all);
};

}  // namespace game
