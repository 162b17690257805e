#pragma once

#include <memory>
#include <vector>

#include "engine/data/DataNode.h"
#include "game/zephlets/SkillTree.h"

namespace game {

// Reads skilltrees.json: {"skillTrees": [{"id", "name", "treeType", "nodes": [...]}]}.
class SkillTreeLoader {
 public:
  static std::vector<std::unique_ptr<SkillTree>> Load(const engine::DataNode& root);

 private:
  static TreeNode ReadNode(const engine::DataNode& n);
};

}  // namespace game
