#include "game/trade/CookingSpot.h"

#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/trade/CookingMenu.h"

namespace game {

namespace {

constexpr int kCook = 0;

}  // namespace

engine::Co CookingObj::Interact() {
  return CookUntilClosedCo();
}

engine::Co CookingObj::CookUntilClosedCo() {
  CookingMenu* menu = CookingMenu::i;
  if (!menu) co_return;
  engine::Ref<CookingMenu> ref(menu);
  menu->OpenCookingMenu();
  auto closed = [ref] { return !ref || !ref->isCooking; };
  co_await engine::WaitUntil(closed);
}

engine::Co FirePit::Interact() {
  return InteractCo(engine::Ref<FirePit>(this));
}

engine::Co FirePit::InteractCo(engine::Ref<FirePit> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  engine::CoOf<int> asked =
      gc->hooks.dialogue.showDialogText("What would you like to do?", {"Cook", "Nevermind"});
  const int choice = (co_await asked).value_or(-1);
  if (choice != kCook) co_return;
  engine::Co cook = CookingObj::CookUntilClosedCo();
  co_await cook;
}

}  // namespace game
