/*
 * Builds the skill trees from the content tree. Load checks each entry's id against its position,
 * reads its head fields and passes its nodes one by one to ReadNode, which reads the fields that
 * belong to the node's kind. The returned list owns the trees, and a tree's index in it equals its
 * id.
 */
#include "game/zephlets/SkillTreeLoader.h"

#include "game/zephlets/ContentFields.h"

namespace game {

TreeNode SkillTreeLoader::ReadNode(const engine::DataNode& n) {
  n.ExpectKeys({"kind", "description", "image", "statType", "statAmount", "skillName",
                "passiveSkill", "affectWho", "useCase", "elementType", "statToAffect",
                "passiveAmount", "isPerc", "mapMoveType"});
  TreeNode node;
  node.kind =
      static_cast<TreeNode::Kind>(ReadEnumIndex(n["kind"], {"Stat", "Passive", "MapMove"}, 0));
  node.description = n.GetString("description", "");
  node.image = n.GetString("image", "");
  // Fields of the other kinds are accepted as keys but not read, so they keep their TreeNode
  // defaults. A new field needs both its key in the list above and a read in the matching case.
  switch (node.kind) {
    case TreeNode::Kind::Stat:
      node.statType = ReadStat(n["statType"]);
      node.statAmount = n["statAmount"].AsInt(-1000, 1000);
      break;
    case TreeNode::Kind::Passive:
      node.skillName = n["skillName"].AsString();
      node.passiveSkill = static_cast<PassiveSkill>(
          ReadEnumIndex(n["passiveSkill"],
                        {"IncreaseStats", "AlterStatus", "Immunity", "DecreaseDmg",
                         "IncreaseDamage", "DecreaseDamageTaken"},
                        0));
      // The name is spelled "Adjecent" like the enum member, and content must use the same
      // spelling.
      node.affectWho =
          static_cast<AffectWho>(ReadEnumIndex(n["affectWho"], {"You", "Adjecent", "All"}, 0));
      node.useCase = static_cast<UseCase>(ReadEnumIndex(n["useCase"], {"None", "HasStatus"}, 0));
      // ReadType and ReadStat have no default of their own, so Has supplies one for a missing
      // field.
      node.elementType = n.Has("elementType") ? ReadType(n["elementType"]) : ZephletType::None;
      node.statToAffect = n.Has("statToAffect") ? ReadStat(n["statToAffect"]) : Stat::Attack;
      node.passiveAmount = n.GetInt("passiveAmount", 0, -1000, 1000);
      node.isPerc = n.GetBool("isPerc", false);
      break;
    case TreeNode::Kind::MapMove:
      node.mapMoveType = static_cast<MapMoveType>(ReadEnumIndex(
          n["mapMoveType"],
          {"Cut", "Dive", "Douse", "Fly", "Gust", "Ignite", "RockSmash", "Strength", "Zap"}, 0));
      break;
  }
  return node;
}

std::vector<std::unique_ptr<SkillTree>> SkillTreeLoader::Load(const engine::DataNode& root) {
  std::vector<std::unique_ptr<SkillTree>> trees;
  root.ExpectKeys({"skillTrees"});
  engine::DataNode list = root["skillTrees"];
  if (!list.IsArray()) list.Fail("expected a list of skill trees");
  for (size_t i = 0; i < list.Size(); ++i) {
    engine::DataNode t = list[i];
    t.ExpectKeys({"id", "name", "treeType", "nodes"});
    // Species refer to trees by id and SpeciesLoader uses that id directly as an index, so the two
    // must agree.
    CheckEntryId(t, i);
    auto tree = std::make_unique<SkillTree>();
    tree->id = static_cast<int>(i);
    tree->name = t["name"].AsString();
    tree->treeType = ReadType(t["treeType"]);
    engine::DataNode nodes = t["nodes"];
    // Content order becomes unlock order: the first node opens at 30 points, the second at 60.
    // Moving a node changes when it unlocks.
    for (size_t k = 0; k < nodes.Size(); ++k) tree->nodes.push_back(ReadNode(nodes[k]));
    trees.push_back(std::move(tree));
  }
  return trees;
}

}  // namespace game
