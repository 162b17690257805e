/*
 * Turns the quest file into the quest list, keeping the file's order, which the book's indexes and
 * its choice of a giver's next quest depend on. Read checks each entry by itself; Load then checks
 * the links between quests once all of them are there. Problems are reported on the data node they
 * belong to. Either database may be null, which skips the checks of its names.
 */
#include "game/quests/QuestLoader.h"

#include <algorithm>

#include "engine/data/DataNode.h"
#include "game/items/ItemDatabase.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr int kMaxAmount = 9999;
constexpr int kMaxLevel = 100;

// An empty name passes, because a quest may leave this key out.
void CheckItem(const engine::DataNode& n, const char* key, const ItemDatabase* items) {
  const std::string name = n.GetString(key, "");
  if (!name.empty() && items && !items->FindByName(name))
    n.Fail(std::string(key) + ": no item named '" + name + "'");
}

void CheckSpecies(const engine::DataNode& n, const char* key, const ZephletDatabase* zephlets) {
  const std::string name = n.GetString(key, "");
  if (!name.empty() && zephlets && !zephlets->FindSpecies(name))
    n.Fail(std::string(key) + ": no species named '" + name + "'");
}

Quest Read(const engine::DataNode& n, const ItemDatabase* items, const ZephletDatabase* zephlets) {
  // A new field needs its key in this list as well as a read below.
  n.ExpectKeys({"questName", "description", "giver", "requiredItem", "requiredAmt", "monNeeded",
                "levelNeeded", "rewardItem", "rewardMon", "rewardsAmt", "rewardRecipe",
                "repeatable", "after", "beatTrainer", "rewardMonChoices"});
  Quest q;
  q.questName = n.GetString("questName", "");
  if (q.questName.empty()) n.Fail("a quest needs its questName");
  q.description = n.GetString("description", "");
  q.giver = n.GetString("giver", "");
  q.requiredItem = n.GetString("requiredItem", "");
  // The numbers are the default, the lowest and the highest value, so a quest that leaves the
  // amount out asks for 1.
  q.requiredAmt = n.GetInt("requiredAmt", 1, 1, kMaxAmount);
  q.monNeeded = n.GetString("monNeeded", "");
  q.levelNeeded = n.GetInt("levelNeeded", 1, 1, kMaxLevel);
  q.rewardItem = n.GetString("rewardItem", "");
  q.rewardMon = n.GetString("rewardMon", "");
  q.rewardsAmt = n.GetInt("rewardsAmt", 1, 1, kMaxAmount);
  q.rewardRecipe = n.GetString("rewardRecipe", "");
  q.repeatable = n.GetBool("repeatable", false);
  q.after = n.GetString("after", "");
  q.beatTrainer = n.GetString("beatTrainer", "");
  // Leaving the key out is fine, but a list that is present must name at least one monster.
  if (n.Has("rewardMonChoices")) {
    const engine::DataNode choices = n["rewardMonChoices"];
    for (size_t i = 0; i < choices.Size(); ++i) {
      q.rewardMonChoices.push_back(choices[i].AsString());
      if (zephlets && !zephlets->FindSpecies(q.rewardMonChoices.back()))
        choices[i].Fail("no species named '" + q.rewardMonChoices.back() + "'");
    }
    if (q.rewardMonChoices.empty()) choices.Fail("an empty choice of monsters");
  }
  // The item, the single monster and the choice exclude one another, since QuestBook::GiveReward
  // hands out just one of them and would pass over the rest. A recipe may go with any of them.
  if ((!q.rewardItem.empty() || !q.rewardMon.empty()) && !q.rewardMonChoices.empty())
    n.Fail("a quest gives an item or a monster, never both");
  if (!q.rewardItem.empty() && !q.rewardMon.empty())
    n.Fail("a quest gives an item or a monster, never both");
  // For a monster rewardsAmt is its level: 150 is a fair count of items but too high here.
  if ((!q.rewardMon.empty() || !q.rewardMonChoices.empty()) && q.rewardsAmt > kMaxLevel)
    n.Fail("rewardsAmt: past the top level");
  CheckItem(n, "requiredItem", items);
  CheckItem(n, "rewardItem", items);
  CheckSpecies(n, "monNeeded", zephlets);
  CheckSpecies(n, "rewardMon", zephlets);
  return q;
}

}  // namespace

std::vector<Quest> QuestLoader::Load(const std::string& file, const ItemDatabase* items,
                                     const ZephletDatabase* zephlets) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"quests"});
  const engine::DataNode list = root["quests"];
  std::vector<Quest> out;
  for (size_t i = 0; i < list.Size(); ++i) out.push_back(Read(list[i], items, zephlets));
  // A second pass, so a quest may name one that stands later in the file. Each entry adds one
  // quest, so index i means the same quest in both lists and the failure lands on the right node.
  for (size_t i = 0; i < out.size(); ++i) {
    const std::string& after = out[i].after;
    const bool found =
        after.empty() || std::any_of(out.begin(), out.end(),
                                     [&after](const Quest& q) { return q.questName == after; });
    if (!found) list[i]["after"].Fail("no quest named '" + after + "'");
  }
  return out;
}

}  // namespace game
