/*
 * Runs a storage terminal as a coroutine: it asks what to do, opens the chosen menu under the
 * Cloud game state, waits for that menu to close and then leaves the state. The menus are reached
 * through shared links that may still be empty, so they are looked up only after the player has
 * picked.
 */
#include "game/party/ZephletPC.h"

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/party/CloudMenu.h"
#include "game/party/PartyScreen.h"
#include "game/party/ZephletParty.h"

namespace game {

engine::Co ZephletPC::Interact() {
  return InteractCo(engine::Ref<ZephletPC>(*this));
}

// The terminal waits while its menu is open, so the interaction (and the game's state) ends
// only when the player closes it.
engine::Co ZephletPC::InteractCo(engine::Ref<ZephletPC> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  // Kept as a plain address so that LeaveMode gets the same token as EnterMode even if the
  // terminal is destroyed during the wait.
  const void* token = self.Get();
  // The answer is a position in this list, so reordering it means changing the tests below.
  const std::vector<std::string> choices{"Cloud", "Deposit", "Nothing"};
  const std::optional<int> picked = co_await gc->hooks.dialogue.showDialogText(kAccessing, choices);
  if (!self || !picked) co_return;
  if (*picked == 0) {
    engine::Ref<CloudMenu> menu = self->links ? self->links->cloud : engine::Ref<CloudMenu>();
    ZephletParty* party = menu ? menu->party.Get() : nullptr;
    if (!menu || !party || party->StorageZephlets.empty()) {
      co_await gc->hooks.dialogue.showDialogText(kEmpty, {});
      co_return;
    }
    gc->EnterMode(GameState::Cloud, token);
    menu->OpenCloudMenu();
    // A destroyed menu counts as closed; otherwise the wait would never end.
    auto closed = [menu] { return !menu || !menu->IsOpen(); };
    co_await engine::WaitUntil(closed);
  } else if (*picked == 1) {
    engine::Ref<PartyScreen> screen =
        self->links ? self->links->screen : engine::Ref<PartyScreen>();
    if (!screen) co_return;
    gc->EnterMode(GameState::Cloud, token);
    screen->OpenPartyScreen();
    auto closed = [screen] { return !screen || !screen->IsOpen(); };
    co_await engine::WaitUntil(closed);
  }
  gc->LeaveMode(token);
}

}  // namespace game
