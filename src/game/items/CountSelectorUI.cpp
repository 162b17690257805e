/*
 * Runs the small window that asks how many items to move. ShowSelector sets the range and start
 * and takes the focus, ChangeQuantity steps the count, and CloseSelectorUI hides the window and
 * hands the focus back. The count stays between 1 and maxCount, and Refresh redraws it after a
 * change.
 */
#include "game/items/CountSelectorUI.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace game {

void CountSelectorUI::ShowSelector(int max, int start, const char* title) {
  maxCount = std::max(1, max);
  currCount = std::clamp(start, 1, maxCount);
  if (engine::UiText* t = titleText.Get()) t->text = title;
  gameObject().SetActive(true);
  Refresh();
  // Keys and the pad answer it at once; they come back where they were when it closes.
  engine::UiSystem& ui = engine().ui();
  // Focus already inside the selector is not recorded; otherwise a second ShowSelector while open
  // would return it to a hidden button.
  if (engine::UiSelectable* was = ui.Focused(); was && !Holds(was->gameObject()))
    focusBefore = engine::Ref<engine::UiSelectable>(*was);
  if (engine::UiButton* ok = okButton.Get()) ui.SetFocus(ok);
}

void CountSelectorUI::ChangeQuantity(bool isUp) {
  currCount = std::clamp(currCount + (isUp ? 1 : -1), 1, maxCount);
  Refresh();
}

void CountSelectorUI::CloseSelectorUI() {
  gameObject().SetActive(false);
  // Read before the Reset, which empties the reference.
  engine::UiSelectable* back = focusBefore.Get();
  focusBefore.Reset();
  if (back && back->CanFocus()) engine().ui().SetFocus(back);
}

bool CountSelectorUI::Holds(const engine::GameObject& o) const {
  // Climbs the parents from o itself, so the selector's own object counts as held.
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p == &gameObject()) return true;
  return false;
}

bool CountSelectorUI::IsShown() const {
  return gameObject().ActiveInHierarchy();
}

void CountSelectorUI::Refresh() {
  if (engine::UiText* t = countText.Get()) t->text = "X" + std::to_string(currCount);
  if (engine::UiButton* m = minusButton.Get()) m->interactable = currCount > 1;
  if (engine::UiButton* p = plusButton.Get()) p->interactable = currCount < maxCount;
}

}  // namespace game
