/*
 * Decides from mastery points whether a node is open; negative indexes stay locked.
 */
#include "game/zephlets/SkillTree.h"

namespace game {

bool SkillTree::IsNodeUnlocked(int nodeIndex, int mastery) {
  if (nodeIndex < 0) return false;
  return mastery >= PointsPerNode * (nodeIndex + 1);
}

}  // namespace game
