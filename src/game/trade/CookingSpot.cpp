/*
 * Opens the shared cooking menu and suspends the interaction until the menu closes or is
 * destroyed; with no menu it ends at once.
 */
#include "game/trade/CookingSpot.h"

#include "engine/scene/Ref.h"
#include "engine/seq/Wait.h"
#include "game/trade/CookingMenu.h"

namespace game {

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

}  // namespace game
