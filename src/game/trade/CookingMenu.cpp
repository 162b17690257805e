/*
 * Runs the cooking screen as a mode of the game controller: opening enters the mode and draws the
 * panel, picking a row changes the current recipe, and the cook button starts a coroutine that
 * waits before the dish is made. Two flags steer it all: isCooking is set while the mode is held,
 * stepRunning_ while a dish is under way. During a dish the panel is hidden and neither leaving
 * nor a second dish is accepted. Refresh redraws the whole panel from these flags, the book and
 * the bag.
 */
#include "game/trade/CookingMenu.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlot.h"
#include "game/trade/RecipeBook.h"

namespace game {

namespace {

constexpr const char* kLocked = "???";
constexpr const char* kCookSound = "cooking";

int Held(const Inventory* bag, const ItemBase& item) {
  const ItemSlot* s = bag ? bag->GetItemSlot(item) : nullptr;
  return s ? s->quantity : 0;
}

}  // namespace

CookingMenu* CookingMenu::i = nullptr;

void CookingMenu::Awake() {
  i = this;
}

void CookingMenu::OnDestroy() {
  // Cleared only if it still points here, so destroying an older menu does not wipe the pointer a
  // newer one set in Awake.
  if (i == this) i = nullptr;
}

void CookingMenu::OpenCookingMenu() {
  GameController* gc = GameController::Instance;
  if (isCooking || !gc) return;
  // Set before Refresh runs, because Refresh shows the panel only while this flag is true.
  isCooking = true;
  engine::Ref<CookingMenu> self(this);
  gc->EnterMode(GameState::Cooking, this, [self](const ModeActions& a) {
    if (self && a.back) self->ExitCookingMenu();
  });
  // Nobody walks off with the menu open; leaving the mode brings the controls back.
  gc->SetMoveButtons(false);
  gc->hooks.ui.showActionButtons(false);
  Refresh(true);
}

void CookingMenu::ExitCookingMenu() {
  // Going back is ignored during a dish, so the mode is still held when the coroutine brings the
  // panel back.
  if (!isCooking || stepRunning_) return;
  isCooking = false;
  if (engine::GameObject* r = panel.root.Get()) r->SetActive(false);
  if (GameController* gc = GameController::Instance) gc->LeaveMode(this);
}

void CookingMenu::ItemClicked(int recipe) {
  // An index without a recipe is dropped and the earlier selection stays.
  if (!book || !book->At(recipe)) return;
  currRecipeNum = recipe;
  Refresh(false);
}

bool CookingMenu::CanCookCurrent() const {
  return book && bag && book->CanCook(currRecipeNum, *bag);
}

void CookingMenu::CookButtonClicked() {
  if (!isCooking || stepRunning_ || !CanCookCurrent()) return;
  // Set before the coroutine starts, so a second click during the wait is turned away by the check
  // above.
  stepRunning_ = true;
  if (engine::GameObject* r = panel.root.Get()) r->SetActive(false);
  StartCo(CookCo(engine::Ref<CookingMenu>(this)));
}

// Static with a Ref instead of using this, because the menu may be destroyed during the wait; self
// is therefore tested again before it is used.
engine::Co CookingMenu::CookCo(engine::Ref<CookingMenu> self) {
  self->engine().audio().PlayOneShot(kCookSound);
  co_await engine::WaitSeconds(kCookSeconds);
  if (!self) co_return;
  if (self->book && self->bag) self->book->Cook(self->currRecipeNum, *self->bag);
  // Must be cleared before Refresh, which would otherwise keep the panel hidden.
  self->stepRunning_ = false;
  self->Refresh(true);
}

void CookingMenu::Refresh(bool moveFocus) {
  engine::GameObject* r = panel.root.Get();
  const RecipeBook* b = book.Get();
  if (!r || !b) return;
  r->SetActive(isCooking && !stepRunning_);
  if (!r->activeSelf()) return;
  const int count = static_cast<int>(b->recipes.size());
  // With 3 recipes a selection of 5 becomes 2. With none, count - 1 is -1, and the inner max
  // raises the upper bound to 0 so that clamp's bounds stay in order.
  currRecipeNum = std::clamp(currRecipeNum, 0, std::max(0, count - 1));
  for (int k = 0; k < CookingPanel::kRows; ++k) {
    const Recipe* recipe = b->At(k);
    panel.rows[static_cast<size_t>(k)]->gameObject().SetActive(recipe != nullptr);
    if (!recipe) continue;
    panel.icons[static_cast<size_t>(k)]->sprite = recipe->food->icon;
    panel.icons[static_cast<size_t>(k)]->color =
        recipe->isUnlocked ? engine::Color::White() : engine::Color{0.35f, 0.35f, 0.35f, 1};
    panel.names[static_cast<size_t>(k)]->text =
        recipe->isUnlocked
            ? recipe->food->itemName + " x" + std::to_string(Held(bag.Get(), *recipe->food))
            : kLocked;
  }
  const Recipe* current = b->At(currRecipeNum);
  const bool open = current && current->isUnlocked;
  panel.foodName->text = open ? current->food->itemName : kLocked;
  for (int k = 0; k < RecipeBook::kShownIngredients; ++k) {
    // A locked recipe shows no ingredient lines, so its needs stay secret. For an open one,
    // holding 1 of 3 needed ends the line in 1/3.
    const bool shown = open && k < static_cast<int>(current->itemsNeeded.size());
    engine::UiText& line = *panel.ingredients[static_cast<size_t>(k)];
    line.gameObject().SetActive(shown);
    if (!shown) continue;
    const RecipeItem& need = current->itemsNeeded[static_cast<size_t>(k)];
    line.text = need.item->itemName + " " + std::to_string(Held(bag.Get(), *need.item)) + "/" +
                std::to_string(need.amount);
  }
  const bool canCook = CanCookCurrent();
  panel.cookButton->gameObject().SetActive(canCook);
  // Being locked is tested first, so an unlearnt recipe never reports missing ingredients.
  panel.infoText->text = !open ? "Not learnt yet." : canCook ? "" : "Missing ingredients.";
  // Picking a row leaves the focus alone; opening the menu and finishing a dish put it on the
  // current recipe's row.
  if (!moveFocus) return;
  engine().ui().SetFocus(panel.rows[static_cast<size_t>(currRecipeNum)].Get());
}

}  // namespace game
