/*
 * Leads the player through clearing a tree: a remark, a search of the party for the move, a
 * yes-or-no question and the removal. Each dialogue suspends the coroutine, so the tree is reached
 * through a Ref afterwards. Saving and loading go through the same hasCut flag that the cutting
 * sets.
 */
#include "game/farm/CuttableTree.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/farm/FarmManager.h"
#include "game/items/ItemSystem.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/MoveBase.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletBase.h"

namespace game {

namespace {

// The first party member that knows the move, or none.
const Zephlet* Cutter() {
  const FarmManager* fm = FarmManager::i;
  const ItemSystem* items = fm ? fm->items.Get() : nullptr;
  const std::vector<Zephlet>* party = items && items->party ? items->party() : nullptr;
  if (!party) return nullptr;
  for (const Zephlet& mon : *party)
    for (const Move& m : mon.Moves())
      if (m.Base().moveName == CuttableTree::kMoveName) return &mon;
  return nullptr;
}

}  // namespace

void CuttableTree::SetTreeOnLoad(bool cut) {
  hasCut = cut;
  // The object is switched off, not destroyed, so loading an uncut state can show it again.
  gameObject().SetActive(!cut);
}

std::string CuttableTree::InteractImg() {
  return PlayerController::kUseIcon;
}

engine::Co CuttableTree::Interact() {
  GameController* gc = GameController::Instance;
  if (!gc || hasCut) co_return;
  engine::Ref<CuttableTree> self(*this);
  engine::CoOf<int> looks = gc->hooks.dialogue.showDialogText(kLooksCuttable, {});
  (void)co_await looks;
  const Zephlet* mon = Cutter();
  if (!mon) co_return;
  // Copied before the next wait, so the party pointer is not used after it.
  const std::string name = mon->Base().monName;
  engine::CoOf<int> ask =
      gc->hooks.dialogue.showDialogText("Should " + name + " use cut?", {"Yes", "No"});
  // A dialogue that ends without an answer counts as 1, "No".
  const int answer = (co_await ask).value_or(1);
  if (answer != 0) co_return;
  engine::CoOf<int> used = gc->hooks.dialogue.showDialogText(name + " used cut!", {});
  (void)co_await used;
  if (CuttableTree* t = self.Get()) t->SetTreeOnLoad(true);
}

}  // namespace game
